/*
 * Fills the widgets of the caddie tree screen with text, colours, sprites and sizes handed in by
 * their owner. A tab's Init wires its click, then passes the completion value through
 * UpdatePercent to the progress bar's own Init. A round icon goes through two stages: Init fixes
 * its scale and base look, and SetNewImageTextData later swaps the pictures and sizes the icon
 * from that stored scale. Widget references are tested before use, so a prefab may leave parts
 * out.
 */
#include "game/town/CaddieTreeWidgets.h"

#include <cctype>

#include "engine/core/Math.h"
#include "game/core/HelperFunctions.h"

namespace game {

// The return after the switch covers an integer cast to the enum that matches none of the three
// sizes; such a value is drawn at normal scale.
float CircleScale(CircleUISize size) {
    switch (size) {
        case CircleUISize::SMALL: return 0.75f;
        case CircleUISize::NORMAL: return 1.0f;
        case CircleUISize::LARGE: return 1.6f;
    }
    return 1.0f;
}

void CaddieTreeProgressBar::Init(float progress) {
    if (auto* t = ProgressPercent.get()) t->SetText(HelperFunctions::ConvertFloatToInt(progress) + "% complete");
    if (auto* f = ProgressFill.get()) f->SetFillAmount(progress);
}

namespace {
const char* LocationName(CourseDropLocation l) {
    switch (l) {
        case CourseDropLocation::NONE: return "NONE";
        case CourseDropLocation::PURCHASED: return "PURCHASED";
        case CourseDropLocation::GOLF_BALL: return "GOLF_BALL";
        case CourseDropLocation::GOLF_CART: return "GOLF_CART";
        case CourseDropLocation::ROLLING_GREENS: return "ROLLING_GREENS";
        case CourseDropLocation::FORGOTTEN_SANDS: return "FORGOTTEN_SANDS";
        case CourseDropLocation::CANDY_KINGDOM: return "CANDY_KINGDOM";
    }
    return "";
}
}  // namespace

// Lowers each letter and raises the first one of each word, with '_' turned into a space that
// starts a new word: GOLF_CART becomes "Golf Cart". A location without a name gives an empty
// title.
std::string CaddieTreeNavigationButton::LocationTitle(CourseDropLocation location) {
    std::string out;
    bool wordStart = true;
    for (const char* c = LocationName(location); *c; ++c) {
        if (*c == '_') {
            out += ' ';
            wordStart = true;
            continue;
        }
        // The cast to unsigned char is required: tolower and toupper are undefined for negative
        // char values.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower))) : lower;
        wordStart = false;
    }
    return out;
}

void CaddieTreeNavigationButton::Init(CourseDropLocation location, std::function<void(CourseDropLocation)> callback, bool isUnlocked,
                                      float percentComplete) {
    if (auto* b = CallbackButton.get()) {
        // Old listeners go first, so a tab that is initialised again still reports one click once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([callback, location] {
            if (callback) callback(location);
        });
        b->SetInteractable(isUnlocked);
    }
    UpdatePercent(percentComplete);
    // NONE stands for the tab over all courses, which has a fixed title and no number, so it
    // leaves before the numbering and the lock text.
    if (location == CourseDropLocation::NONE) {
        if (auto* t = CourseIndex.get()) t->gameObject()->SetActive(false);
        if (auto* t = CourseName.get()) t->SetText(ALL_COURSES);
        return;
    }
    // A location of value 4 is numbered 1; values below the offset are held at 0 instead of going
    // negative.
    const int number = std::max(0, static_cast<int>(location) - NUMBER_OFFSET);
    if (auto* t = CourseIndex.get()) t->SetText(std::to_string(number) + (isUnlocked ? "" : RED_LOCK));
    if (auto* t = CourseName.get()) t->SetText(isUnlocked ? LocationTitle(location) : LOCKED_NAME);
}

void CaddieTreeNavigationButton::UpdatePercent(float newPercent) {
    if (auto* bar = CourseProgressionData.get()) bar->Init(newPercent);
}

void CaddieTreeNavigationButton::UpdateColor(engine::Color newColor) {
    if (auto* img = CallbackButtonImg.get()) img->SetColor(newColor);
}

// An empty callback returns before the wipe, so listeners set earlier stay in place.
void CaddieTreeBonusCircularIcon::SetCallback(std::function<void(int)> callback, int index) {
    auto* b = callbackButton.get();
    if (!b || !callback) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([callback, index] { callback(index); });
}

void CaddieTreeBonusCircularIcon::Init(engine::Color OutlineColor, const engine::SpriteRef& BaseImage, const engine::SpriteRef& icon,
                                       CircleUISize UISize, const std::string& title) {
    if (auto* o = Outline.get()) o->SetColor(OutlineColor);
    if (auto* g = cg.get()) g->alpha = 1.0f;
    if (auto* b = BaseObjectImage.get()) b->SetSprite(BaseImage);
    if (auto* i = IconImage.get()) i->SetSprite(icon);
    // Kept in the field because SetNewImageTextData sizes the icon from it later. LARGE gives 1.6,
    // so the base is 120 * 1.6 = 192 and the icon 80 * 1.6 = 128.
    newScale = CircleScale(UISize);
    const float base = BASE_SIZE * newScale;
    if (auto* r = rect.get()) r->SetSizeDelta({base, base});
    if (auto* i = IconImage.get())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(i->transform())) rt->SetSizeDelta({ICON_SIZE * newScale, ICON_SIZE * newScale});
    if (auto* t = Title.get()) t->SetText(title);
}

void CaddieTreeBonusCircularIcon::SetNewImageTextData(const engine::SpriteRef& BaseImage, const engine::SpriteRef& icon,
                                                      const std::string& description, bool isLocked) {
    locked_ = isLocked;
    if (auto* t = Desc.get()) t->SetText(description);
    if (auto* i = IconImage.get()) i->SetSprite(icon);
    if (auto* b = BaseObjectImage.get()) b->SetSprite(BaseImage);
    auto* rt = IconImage ? dynamic_cast<engine::RectTransform*>(IconImage->transform()) : nullptr;
    if (!rt) return;
    // A lock sits small in the middle; an earned picture fills the circle.
    const float side = (isLocked ? ICON_SIZE : BASE_SIZE) * newScale;
    rt->SetSizeDelta({side, side});
}

// Only the alpha drops to 0 and the object stays active; Init brings it back to 1.
void CaddieTreeBonusCircularIcon::HideObject() {
    if (auto* g = cg.get()) g->alpha = 0.0f;
}

// Deselecting makes the outline fully transparent; the colour given to Init is not restored.
void CaddieTreeBonusCircularIcon::ToggleSelection(bool toggle) {
    if (auto* o = Outline.get()) o->SetColor(toggle ? engine::Color{1, 1, 0, 1} : engine::Color{0, 0, 0, 0});
}

}  // namespace game
