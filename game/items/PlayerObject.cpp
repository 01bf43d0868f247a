#include "game/items/PlayerObject.h"

#include <string>

#include "engine/core/Log.h"
#include "game/items/ItemReferenceManager.h"

namespace game {

namespace {

engine::Color ColorOfPart(const CosmeticCreatorSaveLoad& look, CosmeticBodyParts part) {
    const size_t i = static_cast<size_t>(part);
    return i < look.cosmeticData.size() ? look.cosmeticData[i].GetCosmeticColor() : engine::Color::white();
}

int AssetOfPart(const CosmeticCreatorSaveLoad& look, CosmeticBodyParts part) {
    const size_t i = static_cast<size_t>(part);
    return i < look.cosmeticData.size() ? look.cosmeticData[i].assetIdx : 0;
}

const FriendlyBodyObject* ShapeAt(const std::vector<const FriendlyBodyObject*>& shapes, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(shapes.size())) return shapes[static_cast<size_t>(index)];
    engine::Debug::LogWarning(std::string("Warning: body look names ") + what + " shape " + std::to_string(index) +
                              ", which the catalogue lacks; the current shape is kept");
    return nullptr;
}

}  // namespace

void PlayerObject::SetPlayerBodyCosmetics(const CosmeticCreatorSaveLoad& look) {
    const engine::Color clear(0, 0, 0, 0);
    SkinColor = ColorOfPart(look, CosmeticBodyParts::SKIN);
    EyeColor = ColorOfPart(look, CosmeticBodyParts::EYES);
    HairColor = ColorOfPart(look, CosmeticBodyParts::HAIR);
    EyebrowsColor = HairColor;
    isMale = look.isMale;
    BeardColor = look.isMale ? ColorOfPart(look, CosmeticBodyParts::BEARD) : clear;
    MouthColor = look.isMale ? clear : ColorOfPart(look, CosmeticBodyParts::LIPS);
    const ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    if (auto* hair = ShapeAt(catalogue.HairObjects, AssetOfPart(look, CosmeticBodyParts::HAIR), "hair")) HairObject = hair;
    if (auto* beard = ShapeAt(catalogue.BeardObjects, AssetOfPart(look, CosmeticBodyParts::BEARD), "beard")) BeardObject = beard;
}

}  // namespace game
