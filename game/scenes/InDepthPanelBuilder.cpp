/*
 * Builds the battle's inspect screens in code: a selection page with a row of enemy slots above a
 * row of party slots, and a detail page with portrait, stats, weapon abilities and five list tabs.
 * Build is the entry point; it registers the row templates, makes both pages hidden under the
 * given canvas, and ties the selection component to the detail page's data manager. The helpers
 * lay out widgets and store pointers to them in component fields, leaving names and numbers blank.
 * List tabs don't hold rows; they keep a template name, under which a row builder is registered.
 */
#include "game/scenes/InDepthPanelBuilder.h"

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/ui/InDepthBattleEntity.h"
#include "game/battle/ui/InDepthBattleUIDataManager.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/ScreenPalette.h"
#include "game/ui/SceneWidgets.h"

namespace game::in_depth_panel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

// Used as both anchor and pivot: a panel at TOP hangs from its parent's top edge, so negative y
// offsets move it down.
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1.0f};
constexpr Color PAGE{0.05f, 0.06f, 0.1f, 1.0f};
constexpr Color SLOT{0.18f, 0.2f, 0.28f, 1.0f};
constexpr Color ENEMY_PORTRAIT{0.85f, 0.35f, 0.3f, 1.0f};
constexpr Color ICON_ON_ACTION{1.0f, 0.6f, 0.2f, 1.0f};
constexpr Color ICON_ON_HIT{0.4f, 0.7f, 1.0f, 1.0f};
// Four slots and three gaps take 4 * 230 + 3 * 20 = 980, which fits inside PAGE_W.
constexpr float SLOT_W = 230.0f, SLOT_H = 300.0f, SLOT_GAP = 20.0f;
// Offsets of the row centres from the page centre. With SLOT_H at 300 the enemy row covers y 110
// to 410 and the party row -350 to -50, so a change to either must keep them apart.
constexpr float ENEMY_ROW_Y = 260.0f, PARTY_ROW_Y = -200.0f;
constexpr float BODY_SCALE = 0.4f;
constexpr float SMALL = 26.0f;
constexpr float PAGE_W = 1040.0f;
constexpr float ROW_H = 70.0f;
// Five tabs with 10 between them take 5 * 196 + 4 * 10 = 1020, just under PAGE_W; a wider tab or a
// sixth one would overflow the page.
constexpr float TAB_W = 196.0f, TAB_H = 70.0f;
constexpr float LIST_H = 560.0f;

/// The tabs' titles and what each lists.
const InDepthBattleUISectionInfo TAB_TEXTS[InDepthBattleUIDataManager::TAB_COUNT] = {
    {"Buffs", "Hidden stats raised for a few turns."},
    {"Debuffs", "Hidden stats lowered for a few turns."},
    {"Ailments", "Damage taken at the start of each turn."},
    {"Passives", "Effects that trigger by themselves."},
    {"Hidden Stats", "Every hidden stat, buffs and debuffs counted."},
};
// Button captions, in the same order as TAB_TEXTS and as TabDataUI in BuildTabs. One tab index
// picks from all three, so reorder them together.
const char* TAB_LABELS[InDepthBattleUIDataManager::TAB_COUNT] = {"Buffs", "Debuffs", "Ailments", "Passives", "Stats"};

/// A flat square icon in `c`, made once per colour.
engine::SpriteRef SolidIcon(const char* id, Color c) {
    // The cache is keyed by `id` alone. A second call with the same id and another colour returns
    // the first sprite, so every colour needs its own id.
    static std::map<std::string, engine::SpriteRef> made;
    if (auto it = made.find(id); it != made.end()) return it->second;
    constexpr int size = 8;
    auto t = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return made[id] = engine::TextureLibrary::MakeSprite(id, t);
}

// Returns the text it was given, so it can wrap a TextAt call inside an assignment.
engine::Text* Left(engine::Text* text) {
    text->SetAlignment(engine::TextAlignment::Left);
    text->SetRichText(true);
    return text;
}

/// A scrolling column whose rows stack from the top.
engine::ScrollRect* ListView(GameObject* parent, float height, GameObject** content) {
    // Starts 170 down, clear of what BuildTabs puts above it: buttons to 70, header from 80 to
    // 124, description from 124 to 164.
    GameObject* view = Panel("List", parent, TOP, {0, -170}, {PAGE_W - 40, height});
    Fill(view, Color(1, 1, 1, 0.02f));
    view->AddComponent<engine::Mask>();
    GameObject* c = GameObject::CreateWith<engine::RectTransform>("Content", view);
    // Stretches across the view's top edge with the pivot on that edge, so the column keeps the
    // view's width and grows downwards as rows are added.
    RectOf(c)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(c)->SetPivot({0.5f, 1.0f});
    RectOf(c)->SetSizeDelta({0.0f, 0.0f});
    auto* layout = c->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6.0f;
    // Rows keep their own heights instead of being stretched to share out spare space.
    layout->childForceExpandHeight = false;
    layout->childControlWidth = true;
    // Sets the content height from its rows, which gives the scroll view its range. Three 70-high
    // rows with 6 between them make 222.
    auto* fitter = c->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(c);
    scroll->viewport = RectOf(view);
    scroll->horizontal = false;
    *content = c;
    return scroll;
}

// The height goes into both the rect and the layout element, so the row measures the same
// whichever of the two the column's layout reads.
GameObject* RowObject(const char* name, GameObject* parent, float height = ROW_H) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetSizeDelta({PAGE_W - 40, height});
    go->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    Fill(go, palette::STAT_ROW, false);
    return go;
}

// On the 1000-wide row the icon takes 10 to 60, the name 80 to 600, the amount 640 to 840 and the
// turns 860 to 980. The last two are placed from the right edge.
GameObject* MakeBuffRow(GameObject* parent) {
    GameObject* go = RowObject("Buff Row", parent);
    auto* row = go->AddComponent<InDepthBattleUIBuffDebuffInfo>();
    row->typeIcon = Fill(Panel("Kind", go, {0.0f, 0.5f}, {10, 0}, {50, 50}), Color::white(), false);
    row->buffDebuffName = Left(TextAt("Name", go, {0.0f, 0.5f}, {80, 0}, {520, ROW_H}, "", SMALL));
    row->buffDebuffAmt = TextAt("Amount", go, {1.0f, 0.5f}, {-160, 0}, {200, ROW_H}, "", SMALL);
    row->buffDebuffDuration = TextAt("Turns", go, {1.0f, 0.5f}, {-20, 0}, {120, ROW_H}, "", SMALL);
    return go;
}

GameObject* MakeAilmentRow(GameObject* parent) {
    GameObject* go = RowObject("Ailment Row", parent);
    auto* row = go->AddComponent<InDepthBattleUIAilmentInfo>();
    row->AilmentName = Left(TextAt("Name", go, {0.0f, 0.5f}, {20, 0}, {520, ROW_H}, "", SMALL));
    row->AilmentDamage = TextAt("Damage", go, {1.0f, 0.5f}, {-160, 0}, {200, ROW_H}, "", SMALL);
    row->AilmentDuration = TextAt("Turns", go, {1.0f, 0.5f}, {-20, 0}, {120, ROW_H}, "", SMALL);
    return go;
}

// Taller than the other rows to hold a wrapped description: the name takes 8 to 48 from the top
// and the description 50 to 124 of the 130.
GameObject* MakePassiveRow(GameObject* parent) {
    constexpr float h = 130.0f;
    GameObject* go = RowObject("Passive Row", parent, h);
    auto* row = go->AddComponent<InDepthBattleUIPassiveInfo>();
    row->PassiveName = Left(TextAt("Name", go, TOP, {0, -8}, {PAGE_W - 80, 40}, "", SMALL + 4));
    row->PassiveDesc = Left(TextAt("Description", go, TOP, {0, -50}, {PAGE_W - 80, 74}, "", SMALL - 4));
    row->PassiveDesc->SetWordWrapping(true);
    return go;
}

GameObject* MakeHiddenStatRow(GameObject* parent) {
    GameObject* go = RowObject("Hidden Stat Row", parent, ROW_H - 14);
    auto* row = go->AddComponent<InDepthBattleUIHiddenStatInfo>();
    row->btn = go->AddComponent<CustomButton>();
    row->HiddenStatName = Left(TextAt("Name", go, {0.0f, 0.5f}, {20, 0}, {700, ROW_H - 14}, "", SMALL));
    row->HiddenStatAmount = TextAt("Amount", go, {1.0f, 0.5f}, {-20, 0}, {220, ROW_H - 14}, "", SMALL);
    return go;
}

// Registers each builder only if its name is still free, so Build can run again for another canvas
// without registering a name twice.
void RegisterRows() {
    auto once = [](const char* name, engine::Templates::Builder b) {
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, std::move(b));
    };
    once(BUFF_ROW_TEMPLATE, &MakeBuffRow);
    once(AILMENT_ROW_TEMPLATE, &MakeAilmentRow);
    once(PASSIVE_ROW_TEMPLATE, &MakePassiveRow);
    once(HIDDEN_STAT_ROW_TEMPLATE, &MakeHiddenStatRow);
}

/// A slot's shared parts: the button, name, place and dead cover.
template <class Kind>
Kind* SlotButton(const std::string& name, GameObject* row, int index) {
    // Centres four slots on the row: index 0 lands at 250 * -1.5 = -375 and index 3 at 375. The
    // 1.5 and the 4 in BuildSelection's row widths both assume four slots, so change them along
    // with SLOTS.
    const float x = (SLOT_W + SLOT_GAP) * (static_cast<float>(index) - 1.5f);
    GameObject* go = Panel(name, row, CENTRE, {x, 0}, {SLOT_W, SLOT_H});
    Fill(go, SLOT);
    auto* slot = go->AddComponent<Kind>();
    slot->callbackButton = go->AddComponent<CustomButton>();
    slot->entityLocationIdx = TextAt("Place", go, {0.0f, 1.0f}, {12, -8}, {50, 44}, "", SMALL);
    return slot;
}

// Call this after the portrait or body has been added. Later children draw over earlier ones, so
// the name and the dead cover end up on top of the picture.
template <class Kind>
void FinishSlot(Kind* slot) {
    GameObject* go = slot->gameObject();
    slot->entityName = Readable(TextAt("Name", go, {0.5f, 0.0f}, {0, 8}, {SLOT_W - 10, 44}, "", SMALL));
    GameObject* cover = FullPanel("Dead", go);
    Fill(cover, palette::GREYED, false);
    cover->SetActive(false);
    slot->disableUI = cover;
}

// Returns the page and hands back its component through `selection`; Build needs the page for the
// Back button and the component for its own result.
GameObject* BuildSelection(GameObject* canvas, InDepthBattleUIEntitySelection*& selection) {
    GameObject* page = FullPanel("In-Depth Selection", canvas);
    page->SetActive(false);
    Fill(page, PAGE);
    TextAt("Title", page, TOP, {0, -60}, {PAGE_W, 80}, "Inspect", FONT + 8);
    GameObject* enemies = Panel("Enemies", page, CENTRE, {0, ENEMY_ROW_Y}, {4 * SLOT_W + 3 * SLOT_GAP, SLOT_H});
    GameObject* party = Panel("Party", page, CENTRE, {0, PARTY_ROW_Y}, {4 * SLOT_W + 3 * SLOT_GAP, SLOT_H});
    selection = page->AddComponent<InDepthBattleUIEntitySelection>();
    for (int i = 0; i < InDepthBattleUIEntitySelection::SLOTS; ++i) {
        auto* enemy = SlotButton<InDepthBattleEnemy>("Enemy " + std::to_string(i), enemies, i);
        enemy->entityImg = Fill(Panel("Portrait", enemy->gameObject(), CENTRE, {0, 10}, {150, 170}), ENEMY_PORTRAIT, false);
        FinishSlot(enemy);
        selection->EnemyEntities[static_cast<size_t>(i)] = enemy;

        auto* member = SlotButton<InDepthBattleFriendly>("Member " + std::to_string(i), party, i);
        // The stand is sized to the scaled body, and the body built inside it is then shrunk by
        // the same BODY_SCALE. Changing one factor without the other would leave the figure off
        // its stand.
        GameObject* stand = Panel("Body Stand", member->gameObject(), {0.5f, 0.0f}, {0, 50},
                                  {FriendlySpriteLayeringBuilder::BODY_WIDTH * BODY_SCALE, FriendlySpriteLayeringBuilder::BODY_HEIGHT * BODY_SCALE});
        member->fsl = FriendlySpriteLayeringBuilder::Build(stand);
        member->fsl->transform()->SetLocalScale({BODY_SCALE, BODY_SCALE, 1.0f});
        FinishSlot(member);
        selection->FriendlyEntities[static_cast<size_t>(i)] = member;
    }
    // Closing only hides the page; its slots and their contents stay in place for the next
    // opening.
    ButtonAt("Close", page, {0.5f, 0.0f}, {0, GAP * 4}, [page] { page->SetActive(false); });
    return page;
}

// The enemy picture and the layered party body share one spot on the backdrop, so one splash can
// serve either kind of entity.
InDepthBattleUIDataSplash* BuildSplash(GameObject* page) {
    GameObject* box = Panel("Portrait And Stats", page, TOP, {0, -120}, {PAGE_W, 360});
    auto* splash = box->AddComponent<InDepthBattleUIDataSplash>();
    splash->backgroungImg = Fill(Panel("Backdrop", box, {0.0f, 0.5f}, {20, 0}, {320, 340}), SLOT, false);
    splash->enemyImage = Fill(Panel("Enemy", box, {0.0f, 0.5f}, {75, 0}, {210, 240}), ENEMY_PORTRAIT, false);
    // The x value is a left edge: 180 is the backdrop's middle (20 + 320 / 2), less half the
    // body's width at 0.6 scale. The enemy picture has the same middle, 75 + 210 / 2.
    GameObject* stand = Panel("Body Stand", box, {0.0f, 0.5f}, {180 - FriendlySpriteLayeringBuilder::BODY_WIDTH * 0.3f, 0},
                              {FriendlySpriteLayeringBuilder::BODY_WIDTH * 0.6f, FriendlySpriteLayeringBuilder::BODY_HEIGHT * 0.6f});
    splash->fsl = FriendlySpriteLayeringBuilder::Build(stand);
    splash->fsl->transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    splash->entityName = Left(TextAt("Name", box, {0.0f, 1.0f}, {370, -10}, {640, 60}, "", FONT + 4));
    const char* labels[] = {"Damage", "Health", "Mana", "Mana regen"};
    // Pairs with `labels` by index. It holds pointers to the component's fields so that the loop
    // can fill them in; keep both arrays in the same order and length.
    engine::Ref<engine::Text>* values[] = {&splash->DamageValue, &splash->HealthValue, &splash->ManaValue, &splash->ManaRegenValue};
    for (int i = 0; i < 4; ++i) {
        const float y = -90.0f - 60.0f * static_cast<float>(i);
        Left(TextAt(labels[i], box, {0.0f, 1.0f}, {370, y}, {300, 56}, labels[i], SMALL + 2));
        *values[i] = Left(TextAt(std::string(labels[i]) + " Value", box, {0.0f, 1.0f}, {690, y}, {300, 56}, "", SMALL + 2));
    }
    return splash;
}

InDepthBattleUIWeapon* BuildWeapon(GameObject* page) {
    // Starts 20 below the splash box, which ends at 120 + 360 = 480. The height allows for four
    // rows at the loop's 100 spacing, so a larger ABILITY_ROWS needs a taller box.
    GameObject* box = Panel("Weapon", page, TOP, {0, -500}, {PAGE_W, 4 * 100 + 20});
    auto* weapon = box->AddComponent<InDepthBattleUIWeapon>();
    weapon->elementalType = Fill(Panel("Element", box, {1.0f, 1.0f}, {-10, 0}, {50, 50}), Color::white(), false);
    for (int i = 0; i < ABILITY_ROWS; ++i) {
        GameObject* row = Panel("Ability " + std::to_string(i), box, TOP, {0, -100.0f * static_cast<float>(i)}, {PAGE_W - 80, 94});
        Fill(row, palette::STAT_ROW, false);
        auto* c = row->AddComponent<InDepthBattleUIAbilityContainers>();
        c->AbilityName = Left(TextAt("Name", row, {0.0f, 1.0f}, {14, -4}, {600, 40}, "", SMALL + 2));
        c->AbilityManaCost = TextAt("Cost", row, {1.0f, 1.0f}, {-14, -4}, {120, 40}, "", SMALL + 2);
        c->AbilityDescription = Left(TextAt("Description", row, {0.0f, 0.0f}, {14, 2}, {PAGE_W - 120, 50}, "", SMALL - 6));
        c->AbilityDescription->SetWordWrapping(true);
        // Appended in loop order, so container 0 is the top row.
        weapon->AbilityUIContainers.emplace_back(c);
    }
    return weapon;
}

/// A tab page holding a list; `marker` (when asked for) shows when the list is empty.
template <class Tab>
Tab* ListPage(const char* name, GameObject* tabs, const char* rowTemplate, engine::Ref<engine::GameObject>* marker, const char* emptyText,
              engine::Ref<engine::Text>* emptyLabel = nullptr) {
    GameObject* page = FullPanel(name, tabs);
    auto* tab = page->AddComponent<Tab>();
    GameObject* content = nullptr;
    tab->rect = ListView(page, LIST_H, &content);
    tab->contentSpawn = content;
    tab->rowTemplate = rowTemplate;
    // Pass a null marker for a list without an empty message. `emptyLabel` is written only when a
    // marker is asked for as well.
    if (marker) {
        engine::Text* label = TextAt("Empty", page, TOP, {0, -260}, {PAGE_W, 60}, emptyText, SMALL + 4);
        *marker = label->gameObject();
        if (emptyLabel) *emptyLabel = label;
    }
    // Every tab page starts hidden; ViewNewTabData is what the tab buttons call to change tab.
    page->SetActive(false);
    return tab;
}

void BuildTabs(GameObject* page, InDepthBattleUIDataManager* data) {
    // The height is the 170 above the list, the list itself and 10 to spare.
    GameObject* tabs = Panel("Tabs", page, {0.5f, 0.0f}, {0, 140}, {PAGE_W, LIST_H + 180});
    for (int t = 0; t < InDepthBattleUIDataManager::TAB_COUNT; ++t) {
        // Tab 2 sits in the middle; tab 0 lands at 206 * -2 = -412 and tab 4 at 412.
        const float x = (TAB_W + 10.0f) * (static_cast<float>(t) - 2.0f);
        // `t` is captured by value, so each button keeps its own tab index after the loop ends.
        auto* button = ButtonAt(TAB_LABELS[t], tabs, TOP, {x, 0}, [data, t] { data->ViewNewTabData(t); }, {TAB_W, TAB_H});
        data->TabSelectors[static_cast<size_t>(t)] = button->gameObject()->GetComponent<engine::Image>();
        data->TabHeaderInfo[static_cast<size_t>(t)] = TAB_TEXTS[t];
    }
    data->TabSelectedHeader = Left(TextAt("Header", tabs, TOP, {0, -80}, {PAGE_W - 40, 44}, "", SMALL + 4));
    data->TabSelectedDescription = Left(TextAt("Description", tabs, TOP, {0, -124}, {PAGE_W - 40, 40}, "", SMALL - 4));

    // Buffs and debuffs share one page, filled by whichever of the two tabs is open.
    engine::Ref<engine::GameObject> noBuffs, noAilments, noPassives;
    engine::Ref<engine::Text> noBuffsLabel;
    auto* buffs = ListPage<InDepthBattleUIBuffDebuff>("Buffs And Debuffs", tabs, BUFF_ROW_TEMPLATE, &noBuffs, "", &noBuffsLabel);
    // The marker goes through a local because the tab that owns this field is created inside
    // ListPage and is known only once it returns.
    buffs->noBuffOrDebuffObj = noBuffs;
    buffs->noBuffOrDebuff = noBuffsLabel;
    buffs->buffDebuffHeader = TextAt("Kind", buffs->gameObject(), TOP, {0, -170 + 50}, {PAGE_W, 0}, "", SMALL);
    buffs->AttackOrDefenseIcons = {SolidIcon("In-Depth On Action", ICON_ON_ACTION), SolidIcon("In-Depth On Hit", ICON_ON_HIT)};
    auto* ailments = ListPage<InDepthBattleUIAilment>("Ailments", tabs, AILMENT_ROW_TEMPLATE, &noAilments, "No Active Ailments");
    ailments->noAilmentObj = noAilments;
    auto* passives = ListPage<InDepthBattleUIPassives>("Passives", tabs, PASSIVE_ROW_TEMPLATE, &noPassives, "No Passives");
    passives->noPassivesObj = noPassives;
    auto* stats = ListPage<InDepthBattleUIHiddenStats>("Hidden Stats", tabs, HIDDEN_STAT_ROW_TEMPLATE, nullptr, "");
    // Shortens this list from 560 to 430. It then ends 600 down the 740-high page, leaving 140 at
    // the bottom for the description and the zero-percent button.
    RectOf(stats->rect->gameObject())->SetSizeDelta({PAGE_W - 40, LIST_H - 130});
    stats->hiddenStatDescription = Left(TextAt("About", stats->gameObject(), {0.5f, 0.0f}, {0, 0}, {PAGE_W - 300, 120}, "", SMALL - 4));
    stats->hiddenStatDescription->SetWordWrapping(true);
    GameObject* toggle = Panel("Show 0%", stats->gameObject(), {1.0f, 0.0f}, {-10, 20}, {240, 80});
    stats->show0PercentStatsToggle = Fill(toggle, Color::white());
    toggle->AddComponent<engine::Button>()->onClick.AddPersistent([stats] { stats->ToggleZeroPercent(); });
    Label(toggle, "Show 0%", SMALL);

    data->BuffDebuffData = buffs;
    data->AilmentData = ailments;
    data->PassiveData = passives;
    data->HiddenStatData = stats;
    // One entry per tab, with the shared buffs page at both 0 and 1. Code that switches pages by
    // index must hide the others before showing the chosen one; otherwise, with tab 0 chosen,
    // hiding entry 1 would hide the page just shown.
    data->TabDataUI = {buffs->gameObject(), buffs->gameObject(), ailments->gameObject(), passives->gameObject(), stats->gameObject()};
}

}  // namespace

// Both pages come back hidden, so the caller has to show the selection page. The result is the
// component on that page, through which the detail page's data manager can be reached.
InDepthBattleUIEntitySelection* Build(GameObject* canvas) {
    RegisterRows();
    InDepthBattleUIEntitySelection* selection = nullptr;
    GameObject* selectionPage = BuildSelection(canvas, selection);

    // Made after the selection page, so it draws over it when both are active.
    GameObject* page = FullPanel("In-Depth Detail", canvas);
    page->SetActive(false);
    Fill(page, PAGE);
    auto* data = page->AddComponent<InDepthBattleUIDataManager>();
    selection->dataManager = data;
    data->SplashData = BuildSplash(page);
    data->WeaponData = BuildWeapon(page);
    BuildTabs(page, data);
    // Bottom centre, clear of the battle's corner buttons drawn over the panel.
    ButtonAt("Back", page, {0.5f, 0.0f}, {0, GAP * 4}, [page, selectionPage] {
        // Back swaps the two pages, so leaving the detail page leads to the selection page and not
        // straight out to the battle.
        page->SetActive(false);
        selectionPage->SetActive(true);
    });
    return selection;
}

}  // namespace game::in_depth_panel
