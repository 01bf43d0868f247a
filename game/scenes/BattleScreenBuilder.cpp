/*
 * Assembles the battle canvas and wires it to the BattleManager. Build creates things from back to
 * front, since later siblings draw over earlier ones: backdrop, slot rows, banner and moves,
 * ability bar, preview, arrow, buttons, then the input blocker and the controls that must stay
 * above it. The helpers return components whose fields already point at the objects they made, and
 * parts that wait for their moment are left inactive. Taps go from a button's handler to a method
 * of the manager, which receives the bar, preview and log near the end and the slot entities last.
 */
#include "game/scenes/BattleScreenBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "engine/core/Scene.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/battle/ui/BackgroundBlurManager.h"
#include "game/battle/ui/BattleUIColorManager.h"
#include "game/battle/ui/BattleMoveLine.h"
#include "game/battle/ui/BattleSlotLook.h"
#include "game/battle/ui/BattleTurnBanner.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/battle/ui/PreviewAbilityTargetsUIManager.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/scenes/BattleEffectsBuilder.h"
#include "game/scenes/BattleSpeedBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/BlockAllUIInput.h"
#include "game/ui/SetAlphaHit.h"

namespace game::battle_screen {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

// Layout in the portrait reference resolution.
constexpr float SLOT_W = 240.0f;
constexpr float SLOT_H = 360.0f;
constexpr float SLOT_GAP = 20.0f;
constexpr float ENEMY_ROW_Y = 330.0f;
constexpr float PARTY_ROW_Y = -250.0f;
/// Below the buttons along the top edge.
constexpr float BANNER_Y = -130.0f;
constexpr float BANNER_H = 90.0f;
/// The last moves read under the banner, over the enemies' bars: between the rows they covered
/// the enemies' names.
constexpr float MOVES_Y = BANNER_Y - BANNER_H - 10.0f;
constexpr float MOVES_H = 130.0f;
constexpr float BODY_W = 200.0f;
constexpr float BODY_H = 220.0f;
constexpr float MARKER_MARGIN = 14.0f;
constexpr float BAR_W = 220.0f;
constexpr float BAR_H = 32.0f;
constexpr float BAR_GAP = 6.0f;
constexpr float SMALL_FONT = 26.0f;
constexpr float ABILITY_W = 240.0f;
constexpr float ABILITY_H = 170.0f;
constexpr float ABILITY_ICON = 150.0f;
// Gives the icon the same margin above, below and to its left: (170 - 150) / 2 = 10.
constexpr float ABILITY_ICON_GAP = (ABILITY_H - ABILITY_ICON) / 2.0f;
constexpr float ABILITY_BAR_Y = 150.0f;
constexpr float PROMPT_Y = 340.0f;
constexpr float PREVIEW_Y = 420.0f;
constexpr float DESCRIPTION_W = 620.0f;
constexpr float DESCRIPTION_H = 300.0f;
constexpr float ARROW_SIZE = 60.0f;
/// Over the bars panel, where the arrow points down at the acting member.
constexpr Vector2 ARROW_OFFSET{0.0f, 34.0f};
/// A member that cannot be tapped now is drawn at this opacity.
constexpr float DIMMED_ALPHA = 0.375f;
constexpr float READY_LAMP_SIZE = 26.0f;

constexpr Color BACKDROP{0.16f, 0.2f, 0.17f, 1.0f};
/// The background dims a little while blurred, so the slots over it stand out.
constexpr Color BLURRED_TINT{0.75f, 0.75f, 0.8f, 1.0f};
constexpr const char* FOREGROUND_LAYER = "Battle Foreground Layer";
constexpr Color PARTY_BODY{0.35f, 0.55f, 0.95f, 1.0f};
constexpr Color ENEMY_BODY{0.85f, 0.35f, 0.3f, 1.0f};
constexpr Color ATTACK_MARKER{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color BUFF_MARKER{0.3f, 0.95f, 0.4f, 1.0f};
constexpr Color BAR_BACK{0.08f, 0.08f, 0.08f, 0.85f};
constexpr Color HEALTH{0.85f, 0.15f, 0.2f, 1.0f};
constexpr Color SHIELD{0.75f, 0.85f, 1.0f, 0.6f};
constexpr Color MANA{0.2f, 0.45f, 1.0f, 1.0f};
constexpr Color READY{1.0f, 0.92f, 0.2f, 1.0f};
constexpr Color PANEL{0.1f, 0.1f, 0.12f, 0.9f};

engine::Image* Fill(GameObject* parent, Color c) {
    auto* image = parent->AddComponent<engine::Image>();
    image->SetColor(c);
    return image;
}

/// One bar: a dark back, a horizontal fill and, when asked, the number over it.
engine::Image* Bar(const std::string& name, GameObject* panel, float y, Color c, engine::Text** number) {
    // y is measured from the panel's top edge, so bars further down take negative values.
    GameObject* back = Panel(name, panel, {0.5f, 1.0f}, {0, y}, {BAR_W, BAR_H});
    Fill(back, BAR_BACK)->raycastTarget = false;
    GameObject* fillObj = FullPanel("Fill", back);
    engine::Image* fill = Fill(fillObj, c);
    // A filled image shows a share of its width set by the fill amount, so a bar changes without
    // resizing its rectangle.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->raycastTarget = false;
    // A null number means a bar without text, as for the shield. The label is made after the fill
    // and so draws over it.
    if (number) *number = Readable(Label(back, "", SMALL_FONT));
    return fill;
}

// Builds one slot and returns its entity. Kind is the entity class, and the entity's own
// IsFriendly decides the dimming and the tag, so the steps are the same for both sides. Creation
// order matters: the markers come before the body so that they show as a border around it.
template <class Kind>
Kind* Slot(const std::string& name, GameObject* row, int index, Color body, BattleManager* bm) {
    // Centres four slots on the row: indexes 0 to 3 give -390, -130, 130 and 390. The 1.5 is half
    // of the highest index, so it has to change if a row holds another number of slots.
    const float x = (SLOT_W + SLOT_GAP) * (static_cast<float>(index) - 1.5f);
    GameObject* slot = Panel(name, row, {0.5f, 0.5f}, {x, 0}, {SLOT_W, SLOT_H});
    auto* entity = slot->AddComponent<Kind>();
    auto* look = slot->AddComponent<BattleSlotLook>();
    look->entity = entity;
    look->battle = bm;
    look->aliveColor = body;

    // Colours pair with HelperUIObjects by index: 0 is the attack marker, 1 the buff marker. The
    // loop runs over HelperUIObjects, so that container must not grow beyond the colours listed
    // here.
    const Color markers[] = {ATTACK_MARKER, BUFF_MARKER};
    for (size_t i = 0; i < entity->HelperUIObjects.size(); ++i) {
        // The marker is 228 by 248 around a body of 200 by 220 and sits 14 lower, which leaves an
        // even rim of 14 on every side.
        GameObject* marker = Panel(i == 0 ? "Target Marker" : "Buff Marker", slot, {0.5f, 0.0f}, {0, -MARKER_MARGIN},
                                   {BODY_W + 2 * MARKER_MARGIN, BODY_H + 2 * MARKER_MARGIN});
        Fill(marker, markers[i])->raycastTarget = false;
        marker->SetActive(false);
        entity->HelperUIObjects[i] = marker;
    }

    GameObject* bodyObj = Panel("Body", slot, {0.5f, 0.0f}, {0, 0}, {BODY_W, BODY_H});
    // The look component and the button share this image: the look holds it as Body, and it is
    // also what catches the slot's taps.
    look->Body = Fill(bodyObj, body);
    auto* button = bodyObj->AddComponent<engine::Button>();
    // Members that acted are dimmed; enemies are only clickable while a target is asked for.
    button->colors.disabledColor = Color{1, 1, 1, entity->IsFriendly() ? DIMMED_ALPHA : 1.0f};
    entity->mInteractingButton = button;
    // The potion panel knows a party member's body by its tag.
    if (entity->IsFriendly()) bodyObj->SetTag(PotionBattleManager::PLAYER_TAG);
    look->NameText = Readable(Label(bodyObj, name));
    // Centred over the figure's head, so it reads as that member's (the plate's corner is empty).
    GameObject* lamp = Panel("Ready", bodyObj, {0.5f, 1.0f}, {0, 0}, {READY_LAMP_SIZE, READY_LAMP_SIZE});
    Fill(lamp, READY)->raycastTarget = false;
    // The lamp starts off; the look component keeps the reference needed to light it.
    lamp->SetActive(false);
    look->ReadyLamp = lamp;

    // The holder is what an asset's bar offset moves; the bars keep their place in it.
    const Vector2 barsSize{BAR_W, 3 * BAR_H + 2 * BAR_GAP};
    GameObject* holder = Panel("Bars Holder", slot, {0.5f, 1.0f}, {0, 0}, barsSize);
    // The inner panel has the holder's size and no offset, so moving the holder carries the three
    // bars along while HealthManaPanel stays a separate rectangle inside it.
    GameObject* bars = Panel("Bars", holder, {0.5f, 1.0f}, {0, 0}, barsSize);
    entity->HealthManaPanel = RectOf(bars);
    // Bar hands back its label through a plain Text pointer, so locals catch the two numbers
    // before they go to the entity.
    engine::Text* healthNumber = nullptr;
    engine::Text* manaNumber = nullptr;
    // The bars step down by BAR_H + BAR_GAP = 38, at 0, -38 and -76. With the last bar's height of
    // 32 that ends at 108, the height of barsSize.
    entity->HealthFillImage = Bar("Health", bars, 0, HEALTH, &healthNumber);
    entity->ShieldFillImage = Bar("Shield", bars, -(BAR_H + BAR_GAP), SHIELD, nullptr);
    entity->ManaFillImage = Bar("Mana", bars, -2 * (BAR_H + BAR_GAP), MANA, &manaNumber);
    entity->HealthValueText = healthNumber;
    entity->ManaValueText = manaNumber;
    // A slot starts without a shield, so its bar must be emptied explicitly.
    entity->ShieldFillImage->SetFillAmount(0.0f);
    return entity;
}

// Builds the row of ability buttons, the description pop-up and the target prompt, and ties them
// to one AbilityUIManager. The buttons start without costs or pictures; the code here only
// provides the places for them.
AbilityUIManager* BuildAbilityBar(GameObject* canvas) {
    GameObject* barObj = Panel("Ability Bar", canvas, {0.5f, 0.0f}, {0, ABILITY_BAR_Y},
                               {ABILITY_BUTTONS * ABILITY_W + (ABILITY_BUTTONS - 1) * SLOT_GAP, ABILITY_H});
    auto* bar = barObj->AddComponent<AbilityUIManager>();
    // The buttons get a row of their own, so the description, created later beside it, draws over
    // all of them.
    GameObject* row = FullPanel("Abilities", barObj);
    for (int i = 0; i < ABILITY_BUTTONS; ++i) {
        // Same centring as the slots: with four buttons x is -390, -130, 130 and 390. The 1.5 fits
        // ABILITY_BUTTONS = 4 and must change with it.
        const float x = (ABILITY_W + SLOT_GAP) * (static_cast<float>(i) - 1.5f);
        GameObject* holder = Panel("Ability " + std::to_string(i), row, {0.5f, 0.5f}, {x, 0}, {ABILITY_W, ABILITY_H});
        // The dark back takes the taps; the picture sits left of the mana cost.
        Fill(holder, PANEL);
        auto* button = holder->AddComponent<AbilityUI>();
        button->AbilityImage = Fill(Panel("Icon", holder, {0.0f, 0.5f}, {ABILITY_ICON_GAP, 0}, {ABILITY_ICON, ABILITY_ICON}), Color::white());
        // Without this the icon would catch taps before the holder behind it.
        button->AbilityImage->raycastTarget = false;
        GameObject* cost = Panel("Mana Cost", holder, {1.0f, 0.0f}, {-8, 8}, {90, 44});
        Fill(cost, MANA)->raycastTarget = false;
        button->AbilityManaCost = Label(cost, "", SMALL_FONT);
        // Created after the icon and the cost, so the grey covers both when it is shown. It
        // ignores taps, which still reach the holder while the ability cannot be paid.
        GameObject* unpayable = FullPanel("Not Enough Mana", holder);
        Fill(unpayable, palette::GREYED)->raycastTarget = false;
        unpayable->SetActive(false);
        button->disableImage = unpayable;
        // A point without size, 2 * GAP above the button's top edge, that marks where the
        // description belongs for this ability.
        GameObject* anchor = Panel("Description Anchor", holder, {0.5f, 1.0f}, {0, 2 * GAP}, {0, 0});
        button->DescriptionAnchorPoint = RectOf(anchor);
        // Filled from left to right, so the index in AbilityHolders is the button's position on
        // the bar.
        bar->AbilityHolders.emplace_back(button);
    }

    GameObject* description = Panel("Ability Description", barObj, {0.5f, 0.0f}, {0, 0}, {DESCRIPTION_W, DESCRIPTION_H});
    Fill(description, PANEL)->raycastTarget = false;
    auto* adh = description->AddComponent<AbilityDescriptionUIHelper>();
    bar->adh = adh;
    adh->rect = RectOf(description);
    // A strip 8 high along the description's top edge; it starts white so that a colour can be set
    // on it later.
    GameObject* outline = Panel("Glow", description, {0.0f, 1.0f}, {0, 0}, {DESCRIPTION_W, 8});
    adh->GlowOutline = Fill(outline, Color{1, 1, 1, 1});
    adh->AbilityName = Readable(Label(Panel("Name", description, {0.5f, 1.0f}, {0, -16}, {DESCRIPTION_W - 40, 50}), ""));
    adh->AbilityDamageRange = Label(Panel("Range", description, {0.5f, 1.0f}, {0, -70}, {DESCRIPTION_W - 40, 44}), "");
    adh->AbilityDescription = Label(Panel("Text", description, {0.5f, 0.0f}, {0, 16}, {DESCRIPTION_W - 40, 160}), "", SMALL_FONT);
    adh->AbilityDescription->SetWordWrapping(true);
    // Hidden only after its texts are created and linked, so the helper holds complete references
    // before it is first shown.
    description->SetActive(false);

    GameObject* prompt = Panel("Target Prompt", canvas, {0.5f, 0.0f}, {0, PROMPT_Y}, {1000, 70});
    bar->SelectEntityText = Readable(Label(prompt, "", FONT + 4));
    // Switches off the label's object. The prompt panel around it was given no picture, so it can
    // stay active unseen.
    bar->SelectEntityText->gameObject()->SetActive(false);
    return bar;
}

// Builds the small panel that previews an ability's targets: one icon at each end and the text
// between them. It starts hidden, and showing it is left to the returned manager.
PreviewAbilityTargetsUIManager* BuildPreview(GameObject* canvas) {
    GameObject* previewObj = Panel("Target Preview", canvas, {0.5f, 0.0f}, {0, PREVIEW_Y}, {440, 70});
    Fill(previewObj, PANEL)->raycastTarget = false;
    auto* preview = previewObj->AddComponent<PreviewAbilityTargetsUIManager>();
    preview->AbilityTypeIcon = Fill(Panel("Kind", previewObj, {0.0f, 0.5f}, {10, 0}, {50, 50}), Color{1, 1, 1, 1});
    preview->AbilityTargetIcon = Fill(Panel("Side", previewObj, {1.0f, 0.5f}, {-10, 0}, {50, 50}), Color{1, 1, 1, 1});
    preview->AbilityTargetText = Label(previewObj, "", SMALL_FONT + 4);
    previewObj->SetActive(false);
    return preview;
}

engine::Image* BackdropImage(const std::string& name, GameObject* parent, Color c) {
    engine::Image* image = Fill(FullPanel(name, parent), c);
    // The backdrop fills the screen, so it must let taps pass.
    image->raycastTarget = false;
    return image;
}

/// The course's backdrop over a plain one (a fight without a course shows the plain one): the
/// background, its blurred copy, the foreground layers and theirs.
void BuildBackdrop(GameObject* canvas, BattleManager* bm, BattleScreenParts& parts) {
    GameObject* backdrop = FullPanel("Backdrop", canvas);
    Fill(backdrop, BACKDROP)->raycastTarget = false;
    // Templates are registered by name and outlive one screen, so building the screen again finds
    // the name taken and skips this.
    if (!engine::Templates::Has(FOREGROUND_LAYER))
        engine::Templates::Register(FOREGROUND_LAYER, [](GameObject* parent) {
            return BackdropImage(FOREGROUND_LAYER, parent, Color::white())->gameObject();
        });
    auto* blur = backdrop->AddComponent<BackgroundBlurManager>();
    blur->battle = bm;
    blur->foregroundLayerTemplate = FOREGROUND_LAYER;
    blur->BackgroundBlurColor = BLURRED_TINT;
    blur->BackgroundImage = BackdropImage("Background", backdrop, Color::white());
    // The blurred copies start at alpha 0 and lie directly over what they copy, so raising their
    // alpha can bring the blur in over the sharp picture.
    blur->BackgroundBlur = BackdropImage("Background Blur", backdrop, Color{1, 1, 1, 0});
    // Stands between the background's blur and the foreground's, so layers spawned here draw over
    // the first and under the second.
    blur->ForegroundSpawnPoint = FullPanel("Foregrounds", backdrop);
    blur->ForegroundBlur = BackdropImage("Foreground Blur", backdrop, Color{1, 1, 1, 0});
    // Inactive until a course supplies pictures; a white image without a sprite would otherwise
    // hide the plain backdrop. The spawn point is not in the list and stays active.
    for (engine::Image* image : {blur->BackgroundImage.get(), blur->BackgroundBlur.get(), blur->ForegroundBlur.get()})
        image->gameObject()->SetActive(false);
    auto* colors = backdrop->AddComponent<BattleUIColorManager>();
    // The colour manager works on the same background image and foreground parent as the blur
    // manager, so a change by either shows in the other's pictures.
    colors->background = blur->BackgroundImage;
    colors->foregroundParent = blur->ForegroundSpawnPoint;
    parts.backdrop = blur;
    parts.colors = colors;
}

}  // namespace

BattleScreenParts Build(GameObject* battleRoot, BattleManager* bm) {
    BattleScreenParts parts;
    GameObject* canvas = OverlayCanvas("Battle Canvas", battleRoot);
    parts.canvas = canvas;
    // Goes first, because the earliest child of the canvas draws behind the others.
    BuildBackdrop(canvas, bm, parts);

    // Four slots and three gaps: 4 * 240 + 3 * 20 = 1020 wide.
    GameObject* enemyRow = Panel("Enemies", canvas, {0.5f, 0.5f}, {0, ENEMY_ROW_Y}, {4 * SLOT_W + 3 * SLOT_GAP, SLOT_H});
    GameObject* partyRow = Panel("Party", canvas, {0.5f, 0.5f}, {0, PARTY_ROW_Y}, {4 * SLOT_W + 3 * SLOT_GAP, SLOT_H});
    for (int i = 0; i < BattleManager::ENEMY_SLOTS; ++i)
        parts.enemies.push_back(Slot<Enemy>("Enemy " + std::to_string(i), enemyRow, i, ENEMY_BODY, bm));
    for (int i = 0; i < BattleManager::PARTY_SLOTS; ++i) {
        const std::string name = "Member " + std::to_string(i);
        // Slot 0 holds the Player and the others a Caddie. The cast gives both branches of the
        // conditional the common type Friendly*, which the compiler would not find between two
        // sibling pointers.
        parts.party.push_back(i == 0 ? static_cast<Friendly*>(Slot<Player>(name, partyRow, i, PARTY_BODY, bm))
                                     : Slot<Caddie>(name, partyRow, i, PARTY_BODY, bm));
    }
    // Members answer a tap as the acting member or as the target of a waiting ability; enemies
    // only as targets, and take no taps until an ability waits for one.
    for (Friendly* f : parts.party)
        f->mInteractingButton->onClick.AddPersistent([bm, f] {
            bm->SelectEntity(f);
            bm->SelectedForSelectableAbility(f);
        });
    for (Enemy* e : parts.enemies) {
        e->mInteractingButton->onClick.AddPersistent([bm, e] { bm->SelectedForSelectableAbility(e); });
        // Enemy buttons were given a disabled colour of full opacity in Slot, so being untappable
        // does not make them look dimmed.
        e->mInteractingButton->SetInteractable(false);
    }

    GameObject* bannerObj = Panel("Turn", canvas, {0.5f, 1.0f}, {0, BANNER_Y}, {1040, BANNER_H});
    parts.banner = bannerObj->AddComponent<BattleTurnBanner>();
    parts.banner->battle = bm;
    parts.banner->TurnText = Readable(Label(bannerObj, "", FONT + 10));

    // MOVES_Y is -130 - 90 - 10 = -230, which starts the text 10 below the banner.
    GameObject* movesObj = Panel("Last Moves", canvas, {0.5f, 1.0f}, {0, MOVES_Y}, {1040, MOVES_H});
    parts.moves = movesObj->AddComponent<BattleMoveLine>();
    parts.moves->LineText = Readable(Label(movesObj, "", SMALL_FONT));
    parts.moves->LineText->SetWordWrapping(true);

    parts.bar = BuildAbilityBar(canvas);
    parts.preview = BuildPreview(canvas);

    GameObject* arrow = Panel("Acting Member Arrow", canvas, {0.5f, 0.5f}, {0, 0}, {ARROW_SIZE, ARROW_SIZE});
    MarkPicture(arrow, PictureMark::POINTER);
    // The arrow is built at the canvas's centre and hidden; its real place comes later through
    // BouncingArrowTransform and ArrowOffset.
    arrow->SetActive(false);

    // Cancel and Continue share one spot at the bottom edge, so they must not be shown together.
    // Both start hidden; the manager receives Cancel, the banner receives Continue.
    auto* cancel = ButtonAt("Cancel", canvas, {0.5f, 0.0f}, {0, GAP * 2}, [bm] { bm->UnsetActiveEntityUsingX(); });
    cancel->gameObject()->SetActive(false);
    auto* continueButton = ButtonAt("Continue", canvas, {0.5f, 0.0f}, {0, GAP * 2}, [bm] { bm->GoBackToGolfing(); });
    continueButton->gameObject()->SetActive(false);
    parts.banner->ContinueButton = continueButton->gameObject();

    GameObject* commands = Panel("Battle Buttons", canvas, {1.0f, 0.0f}, {-GAP * 2, GAP * 2}, {BUTTON_W, BUTTON_H});
    bm->ToggleAutoCurrentHoleUI = commands;
    auto* group = commands->AddComponent<SetAlphaHit>();
    // Not one of the greyed commands: automatic play is switched off with this same button.
    ButtonAt("Auto", commands, {0.5f, 0.5f}, {0, 0}, [bm] { bm->ToggleAutoMode(); });

    GameObject* blocker = ModalCover("Input Blocker", canvas);
    // The component sits on the canvas, not on the blocker, so it stays active while the blocker
    // object is switched off.
    auto* block = canvas->AddComponent<BlockAllUIInput>();
    block->blockerImageRef = blocker;
    blocker->SetActive(false);
    // Above the blocker, which stands while the AI plays the party.
    RectOf(commands)->SetAsLastSibling();
    // Above the blocker: the speed can be changed while the AI plays.
    battle_speed::Build(canvas);

    // Needs the finished slots, since it dresses the entities in both lists. The log it returns
    // also gets the last-moves line as its echo.
    InDepthBattleUIEntitySelection* log = battle_effects::DressBattleScreen(canvas, parts.party, parts.enemies);
    log->echo = parts.moves;
    bm->battleLog = log;
    bm->AbilityManager = parts.bar;
    bm->previewAbilityUIManager = parts.preview;
    bm->UnselectEntityButton = cancel->gameObject();
    bm->BouncingArrowTransform = RectOf(arrow);
    bm->ArrowOffset = ARROW_OFFSET;
    bm->BattleButtons = group;
    bm->playerControlsParty = true;
    // Comes after the other references and playerControlsParty are set, so the manager is fully
    // wired when it takes over the slots.
    bm->SetSides(parts.party, parts.enemies);
    return parts;
}

}  // namespace game::battle_screen
