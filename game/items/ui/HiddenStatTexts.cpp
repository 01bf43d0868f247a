/*
 * Turns hidden-stat amounts into rich text and makes the text objects that display it. Amounts are
 * fractions, so 0.05 reads as 5 percent. A caller first makes a Column, then adds a ColumnLine per
 * text; for items that grow, GrownValue gives the amount to pass on to ColouredPair.
 */
#include "game/items/ui/HiddenStatTexts.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/ui/SceneWidgets.h"

namespace game::hidden_stat_texts {

std::string PercentNumber(float v) { return HelperFunctions::ConvertFloatToPercentInt(v); }

// A loss brings its minus sign with the number, inside the colour tag, while a gain gets its plus
// in front of the tag. Zero counts as a gain.
std::string ColouredPair(HiddenStat stat, float v) {
    const bool loss = v < 0.0f;
    return std::string(loss ? "<color=#" : "+<color=#") + (loss ? LOSS_HEX : GAIN_HEX) + ">" + PercentNumber(v) + "</color>% " +
           EntityBaseHiddenStats::Name(stat);
}

std::string ResistanceBonus(HiddenStat stat, float v) {
    return "+<color=green>" + PercentNumber(v) + "</color>% " + EntityBaseHiddenStats::Name(stat);
}

float GrownValue(const EquippableItems& item, HiddenStat stat, float v, int level) {
    const std::vector<HiddenStatData>* growth = nullptr;
    if (item.TypeOfItem == ItemType::GOLFCART) {
        // If the object's class doesn't match its TypeOfItem, the cast gives null and the amount
        // comes back without growth.
        if (const auto* cart = dynamic_cast<const GolfCart*>(&item)) growth = &cart->HiddenStatUpgrades;
    } else if (item.TypeOfItem == ItemType::BALL) {
        if (const auto* ball = dynamic_cast<const Ball*>(&item)) growth = &ball->HiddenStatUpgrades;
    }
    if (!growth) return v;
    // The first entry for the stat decides. With v 0.05, growth 0.01 and level 3 the result is
    // 0.05 + 0.01 x 3 = 0.08; at level 0 it is v itself.
    for (const HiddenStatData& g : *growth)
        if (g.Stat == stat) return v + g.HiddenStatValue * static_cast<float>(level);
    return v;
}

engine::Text* ColumnLine(const std::string& name, engine::GameObject* parent, float width, float fontSize) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    // The height leaves room around the glyphs: a font size of 20 gives 26.
    scene_widgets::RectOf(go)->SetSizeDelta({width, fontSize * 1.3f});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAlignment::Left);
    text->SetRichText(true);
    text->SetWordWrapping(true);
    text->raycastTarget = false;
    return text;
}

engine::GameObject* Column(const std::string& name, engine::GameObject* parent, float width) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = scene_widgets::RectOf(go);
    // The height can start at zero because the size fitter added below sets it from the lines.
    rect->SetSizeDelta({width, 0.0f});
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 2.0f;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = true;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    go->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return go;
}

}  // namespace game::hidden_stat_texts
