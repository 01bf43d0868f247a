/*
 * Shows either a ball or a cart as a cosmetic preview: an item is turned into a look, the look is
 * applied by rarity, and the ball is then animated each frame. Start must build emptyLook before
 * the first ball is applied, because a new ball look begins by resetting to it. Higher rarities
 * add a trail, then ready-made materials, and finally a particle effect with a scrolling texture.
 * LateUpdate scrolls from ballCosmeticRotationData, which is filled for LEGENDARY alone.
 */
#include "game/character/BallCosmeticPreviewMovement.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/AllGameConstants.h"
#include "game/core/IsTutorial.h"
#include "game/golf/ParticleFollowScript.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerObject.h"

namespace game {

namespace {

constexpr const char* GLOW_CHILD = "glow";
constexpr float GLOW_SCALE = 2.0f;

void SetTrail(engine::TrailRenderer* trail, const engine::Gradient& g) {
    if (!trail) return;
    // Takes the gradient's two ends; colours in between do not show.
    trail->startColor = g.Evaluate(0.0f);
    trail->endColor = g.Evaluate(1.0f);
}

std::shared_ptr<engine::Material> Lit(engine::Color color) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    m->SetColorMain(color);
    return m;
}

EquippableItems* EmptyItem(int slot) {
    const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
    return slot < static_cast<int>(empty.size()) ? empty[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

BallCosmeticData BallCosmeticPreviewMovement::LookOf(const EquippableItems* item) {
    const auto* ball = dynamic_cast<const Ball*>(item);
    if (!ball) return {};
    // Works on a copy, so giving the look its new materials leaves the item unchanged.
    BallCosmeticData look = ball->CosmeticData;
    look.StaticMat = Lit(ball->lookStaticColor);
    look.AnimatedMat = Lit(ball->lookAnimatedColor);
    // The scroll speeds travel inside the material; SetBallCosmeticData reads them back under the
    // same two property names.
    look.AnimatedMat->SetFloat("_ScrollXSpeed", ball->lookScroll.x);
    look.AnimatedMat->SetFloat("_ScrollYSpeed", ball->lookScroll.y);
    return look;
}

void BallCosmeticPreviewMovement::Start() {
    if (center) {
        const engine::Vector3 p = center->position();
        // Sets the depth alone; together with the ball's own position this fixes the size of the
        // orbit, as rotating around a point keeps the distance.
        center->SetPosition({p.x, p.y, radius});
    }
    const EquippableItems* shownBall = nullptr;
    const EquippableItems* shownCart = nullptr;
    auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    if (TutorialRunning() || !player) {
        shownBall = EmptyItem(AllGameConstants::BALL);
        shownCart = EmptyItem(AllGameConstants::GOLFCART);
    } else {
        shownBall = player->GetBallCosmetic();
        shownCart = player->GetGolfCartCosmetics();
    }
    if (EquippableItems* empty = EmptyItem(AllGameConstants::BALL)) emptyLook = LookOf(empty);
    if (shownBall) SetBallCosmeticData(LookOf(shownBall), shownBall->Rarity);
    // Fed directly rather than through SetCartCosmetics, which would switch the preview from the
    // ball to the cart.
    if (cartCosmetics && shownCart) cartCosmetics->SetNewPreviewCartData(PreviewCartCosmetics::LookOf(shownCart));
    gameObject()->SetActive(false);
}

void BallCosmeticPreviewMovement::ToggleBall(bool isBall) {
    if (currentPS) engine::Object::Destroy(currentPS.get());
    currentPS.reset();
    if (ball) ball->gameObject()->SetActive(isBall);
    if (cartCosmetics) cartCosmetics->gameObject()->SetActive(!isBall);
    isPreviewingBall = isBall;
}

void BallCosmeticPreviewMovement::ResetBallCosmeticData() {
    if (ms) ms->SetSharedMaterials({emptyLook.StaticMat, emptyLook.StaticMat});
    SetTrail(tr.get(), emptyLook.TrailColor);
    currentPS.reset();
}

void BallCosmeticPreviewMovement::SetCartCosmetics(const CosmeticCartData& data) {
    ToggleBall(false);
    if (cartCosmetics) cartCosmetics->SetNewPreviewCartData(data);
}

void BallCosmeticPreviewMovement::SetBallCosmeticData(const BallCosmeticData& data, Rarities rarity) {
    ToggleBall(true);
    // Must follow ToggleBall: the reset drops currentPS without destroying it, so if it ran first
    // the old effect would stay in the scene.
    ResetBallCosmeticData();
    // Cleared so that the scrolling of an earlier LEGENDARY ball does not carry over to a lesser
    // one.
    ballCosmeticRotationData.clear();
    const std::shared_ptr<engine::Material> first = ms && !ms->sharedMaterials().empty() ? ms->sharedMaterials().front() : nullptr;
    auto tinted = [&](engine::Color c) {
        // After the reset, first is the empty look's static material, so a copy is tinted;
        // colouring the original would change the look that later resets return to.
        auto m = first ? engine::Material::CopyOf(*first) : Lit(c);
        m->SetColor("_Color", c);
        if (ms) ms->SetSharedMaterials({m, m});
    };
    switch (rarity) {
        // COMMON and UNCOMMON keep the empty look's trail set by the reset.
        case Rarities::COMMON: tinted(data.CommonColor); break;
        case Rarities::UNCOMMON: tinted(data.NormalColor); break;
        case Rarities::RARE:
            tinted(data.NormalColor);
            SetTrail(tr.get(), data.TrailColor);
            break;
        case Rarities::EPIC:
            if (ms) ms->SetSharedMaterials({data.StaticMat, data.StaticMat});
            SetTrail(tr.get(), data.TrailColor);
            break;
        case Rarities::LEGENDARY: {
            // Slot 0 gets the animated material, which is why the rotation entry below uses matIdx
            // 0; slot 1 stays still.
            if (ms) ms->SetSharedMaterials({data.AnimatedMat, data.StaticMat});
            SetTrail(tr.get(), data.TrailColor);
            if (!data.ps.empty())
                if (engine::GameObject* ps = engine::Templates::Instantiate(data.ps)) {
                    if (auto* follow = ps->GetComponent<ParticleFollowScript>()) follow->Init(ball.get());
                    currentPS = ps;
                    if (engine::Transform* glow = ps->transform()->Find(GLOW_CHILD))
                        glow->SetLocalScale({GLOW_SCALE, GLOW_SCALE, GLOW_SCALE});
                    else
                        engine::Debug::LogError("Error: No glow found on PS!");
                }
            BallCosmeticRotations r;
            if (data.AnimatedMat) r.spinSpeed = {data.AnimatedMat->GetFloat("_ScrollXSpeed"), data.AnimatedMat->GetFloat("_ScrollYSpeed")};
            r.matIdx = 0;
            ballCosmeticRotationData.push_back(r);
            break;
        }
        default:
            engine::Debug::LogError("Error: Rarity NOT set for ball cosmetic!");
            if (ms) ms->SetSharedMaterials({nullptr, nullptr});
            break;
    }
}

void BallCosmeticPreviewMovement::Update() {
    // The motion stops while the ball is hidden and resumes from the same place.
    if (!ball || !ball->gameObject()->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    if (center) ball->RotateAround(center->position(), engine::Vector3{0, 1, 0}, speed * dt);
    ball->Rotate(engine::Vector3{0, 0, 1}, rotationSpeed * dt);
}

void BallCosmeticPreviewMovement::LateUpdate() {
    if (!ms || !ms->enabled() || ballCosmeticRotationData.empty()) return;
    const float dt = engine::Time::deltaTime();
    for (auto& r : ballCosmeticRotationData) {
        r.currSpeed = r.currSpeed + r.spinSpeed * dt;
        // Keeps just the fraction, so the offset stays small however long the preview runs: 0.9
        // plus 0.2 gives 1.1, stored as 0.1. fmod keeps the sign, so a negative speed runs from 0
        // down towards -1.
        r.currSpeed = {std::fmod(r.currSpeed.x, 1.0f), std::fmod(r.currSpeed.y, 1.0f)};
        const auto& mats = ms->materials();
        if (r.matIdx >= 0 && static_cast<size_t>(r.matIdx) < mats.size() && mats[static_cast<size_t>(r.matIdx)])
            mats[static_cast<size_t>(r.matIdx)]->SetMainTextureOffset(r.currSpeed);
    }
}

void BallCosmeticCameraFollow::LateUpdate() {
    // Done in LateUpdate so the camera aims at where the target stands after this frame's Update.
    if (target) transform()->LookAt(target->position());
}

}  // namespace game
