#include "game/scenes/EquippedBallLook.h"

#include <memory>

#include "engine/render/Material.h"
#include "game/golf/BallScript.h"
#include "game/items/Item.h"
#include "game/caddies/CaddieManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"

namespace game {

namespace {

constexpr size_t BALL_SLOT = AllGameConstants::BALL;

std::shared_ptr<engine::Material> LitMaterial(engine::Color color) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    m->SetColorMain(color);
    return m;
}

}  // namespace

bool EquippedBallLook::Apply() {
    if (!ball) return false;
    // The ball shown: its look-only override when cosmetics are shown, else the equipped ball.
    const auto& slots = PlayerInventoryManager::Instance()->PlayerEquipment;
    const Ball* item = slots.size() > BALL_SLOT ? dynamic_cast<const Ball*>(slots[BALL_SLOT].GetItem()) : nullptr;
    if (auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference))
        item = dynamic_cast<const Ball*>(player->GetBallCosmetic());
    if (!item || item->CourseDropLocation == CourseDropLocation::NONE) return false;
    // The item holds the look's colours; its materials are made here, one set per ball.
    BallCosmeticData look = item->CosmeticData;
    look.StaticMat = LitMaterial(item->lookStaticColor);
    look.AnimatedMat = LitMaterial(item->lookAnimatedColor);
    look.AnimatedMat->SetFloat("_ScrollXSpeed", item->lookScroll.x);
    look.AnimatedMat->SetFloat("_ScrollYSpeed", item->lookScroll.y);
    ball->SetBallCosmeticData(look, item->Rarity);
    return true;
}

}  // namespace game
