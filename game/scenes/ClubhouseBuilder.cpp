/*
 * Builds the clubhouse screen and fills the fields of the one CaddieShackScript that runs it, and
 * also places the special caddies out in the town. BuildClubhouse drives the rest: the floor comes
 * first, because the tutorial caddie stands in its pen, and the party, bed, cart and further
 * panels are then laid over it. Creation order matters throughout, since later siblings draw over
 * earlier ones. Buttons hold the script's pointer and call back into it. Body and Card are shared
 * helpers for drawing a caddie at a given scale.
 */
#include "game/scenes/ClubhouseBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "game/caddies/CaddieContent.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/FriendlyStatUIDisplay.h"
#include "game/caddies/TableChairManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/ScreenPalette.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/SpecialCaddiePopUp.h"
#include "game/live/CodeRewardManager.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "game/tutorial/TutorialLoadSection.h"
#include "game/tutorial/TutorialParty.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/FlipRawImage.h"
#include "game/ui/SceneWidgets.h"

namespace game {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color WALL{0.55f, 0.38f, 0.26f, 1};
constexpr Color FLOOR{0.76f, 0.6f, 0.42f, 1};
constexpr Color PEN{0.66f, 0.52f, 0.36f, 1};
constexpr float FLOOR_W = 1000.0f;
constexpr Vector2 PANEL_SIZE{1040, 1620};
constexpr float FIGURE_SCALE = 0.36f;
// A leg of a wandering figure takes this long: slow enough to be tapped.
constexpr float WALK_MIN_SECONDS = 1.2f, WALK_MAX_SECONDS = 3.0f;
// A pair is one seat on the left half and one on the right, so four pairs make eight seated
// figures.
constexpr int SEAT_PAIRS = 4;
constexpr int PEN_FIGURES = 12;
// One more than SEAT_PAIRS: the fifth level has the same four chair entries as the fourth, because
// the loop in SetFloorLooks caps them with std::min.
constexpr int SEAT_LEVELS = 5;
constexpr float CART_SCALE = 0.45f;
constexpr float SLOT_W = 230.0f, SLOT_H = 310.0f;
/// Below the pen's two rows of standing places.
constexpr float TUTORIAL_SPOT_Y = -140.0f;
constexpr const char* CHAIR_PICTURE = "clubhouse/chair";
constexpr const char* TABLE_PICTURE = "clubhouse/table";

/// A placeholder picture with a lighter left edge, so its mirrored copy reads the other way.
void RegisterPicture(const std::string& id, int w, int h, Color body, Color edge) {
    // An id that is already registered keeps its picture, so building the clubhouse again, or
    // registering other art first, does not get overwritten by the placeholder.
    if (engine::TextureLibrary::Find(id)) return;
    auto tex = std::make_shared<engine::Texture2D>(w, h, body);
    // The light edge is a fifth of the width in whole pixels: 8 columns of the 40-wide chair and
    // 38 of the 190-wide table.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 5; ++x) tex->SetPixel(x, y, edge);
    tex->Apply();
    engine::TextureLibrary::Register(id, tex);
}

// The tiny centred rect is only a starting value. Taps pass through the picture, so furniture does
// not block the figures around it.
engine::RawImage* Picture(const std::string& name, GameObject* parent) {
    GameObject* go = Panel(name, parent, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* img = go->AddComponent<engine::RawImage>();
    img->raycastTarget = false;
    return img;
}

/// The floor's look per SEATS and TABLES level: one more chair pair per seat level (the fifth
/// adds benches), a bigger table per table level.
void SetFloorLooks(TableChairManager* m) {
    for (int level = 1; level <= SEAT_LEVELS; ++level) {
        SeatingCosmeticData d;
        d.spt = CHAIR_PICTURE;
        for (int p = 0; p < std::min(level, SEAT_PAIRS); ++p) {
            // Pairs 0 to 3 come out at (90, 55), (135, -55), (90, -100) and (135, 50). The later
            // pairs use a different formula for y, so a fifth pair would land at (90, 200), well
            // off the table.
            const float x = 90.0f + 45.0f * static_cast<float>(p % 2);
            const float y = p < 2 ? 55.0f - 110.0f * static_cast<float>(p) : -100.0f + 150.0f * static_cast<float>(p - 2);
            // The second position is 30 above the first, and exactly one of the two flags is set.
            // Pair 0 gives (130, 55), (130, 85), false, true, and pair 1 has the flags the other
            // way round.
            d.SeatData.push_back({{x + 40.0f, y}, {x + 40.0f, y + 30.0f}, p % 2 == 1, p % 2 == 0});
        }
        m->SeatUpgradeCosmetics.push_back(d);
        // Both lists grow in the same loop, so level n is at index n - 1 in each. For the table
        // only one number changes, from -6 at level 1 to 10 at level 5.
        m->TableUpgradeCosmetics.push_back({{30.0f, -10.0f + 4.0f * static_cast<float>(level)}, TABLE_PICTURE});
    }
}

/// A standing place in the pen: two rows of six across its back.
Vector2 PenSpot(int i) {
    // The six columns run evenly from -375 to 375. Figure 0 stands at (-375, 110), figure 7 at
    // (-225, -10) and figure 11 at (375, -10); a thirteenth would start a third row at y -130,
    // close to the tutorial caddie's spot.
    constexpr float COLUMN = 150.0f, FIRST_X = -375.0f, BACK_ROW_Y = 110.0f, ROW = 120.0f;
    return {FIRST_X + COLUMN * static_cast<float>(i % 6), BACK_ROW_Y - ROW * static_cast<float>(i / 6)};
}

// Makes one figure, hidden until something switches it on. A wanderer also gets a shadow and the
// animation flag; a seated figure or the tutorial caddie gets neither. The walking times are set
// for both kinds.
CaddieShackCaddies* Figure(const std::string& name, GameObject* parent, bool wanders) {
    GameObject* go = Panel(name, parent, {0.5f, 0.5f}, {0, 0},
                           {FriendlySpriteLayeringBuilder::BODY_WIDTH * FIGURE_SCALE, FriendlySpriteLayeringBuilder::BODY_HEIGHT * FIGURE_SCALE});
    auto* figure = go->AddComponent<CaddieShackCaddies>();
    figure->shouldAnimated = wanders;
    figure->minResponseTime = WALK_MIN_SECONDS;
    figure->maxResponseTime = WALK_MAX_SECONDS;
    if (wanders) {
        GameObject* shadow = Panel("Shadow", go, {0.5f, 0.0f}, {0, -6}, {70, 16});
        Fill(shadow, {0, 0, 0, 0.3f}, false);
        figure->caddieShadow = shadow;
    }
    // The body hangs under this inner rect, which is the animation anchor, while the shadow and
    // the button stay on the outer object. Changes to the anchor therefore leave those two alone.
    GameObject* mirror = FullPanel("Mirror", go);
    figure->AnimationAnchor = RectOf(mirror);
    figure->sourceImageRef = clubhouse::Body(mirror, FIGURE_SCALE);
    // The clear fill gives the button a surface to be tapped on over the figure's whole rect,
    // without hiding the body.
    figure->buttonImage = Fill(go, palette::CLEAR);
    figure->entityButton = go->AddComponent<engine::Button>();
    figure->entityRectTransform = RectOf(go);
    go->SetActive(false);
    return figure;
}

/// One half of the floor: bottom layers, the table, then top layers, each figure on its anchor.
void BuildHalf(TableChairManager* m, GameObject* tables, bool left, CaddieShackScript* shack,
               std::vector<CaddieShackCaddies*>& seats) {
    // The halves are centred at a quarter and three quarters of the tables' width and are each 500
    // wide, so they meet in the middle of the 1000-wide floor.
    GameObject* half = Panel(left ? "Left" : "Right", tables, {left ? 0.25f : 0.75f, 0.5f}, {0, 0}, {FLOOR_W / 2, 260});
    (left ? m->LeftTablesAndChairs : m->RightTablesAndChairs) = half;
    // The order of these five creations is the drawing order: seats and figures behind, then the
    // table, then seats and figures in front. Moving the table's line would put it over or under
    // the wrong layers.
    GameObject* seatBottom = FullPanel("Seats Behind", half);
    GameObject* figureBottom = FullPanel("Figures Behind", half);
    engine::RawImage* table = Picture("Table", half);
    GameObject* seatTop = FullPanel("Seats In Front", half);
    GameObject* figureTop = FullPanel("Figures In Front", half);
    (left ? m->leftTable : m->rightTable) = table;
    // Only the left half gets flip components, for its table here and for its chairs below; the
    // right half shows the pictures as they are registered.
    if (left) {
        auto* flip = table->gameObject()->AddComponent<FlipRawImage>();
        flip->src = table;
        m->LeftTableFlip = flip;
        m->LeftSeatTopLayering = seatTop->transform();
        m->LeftSeatBottomLayering = seatBottom->transform();
        m->LeftPlayerTopLayering = figureTop->transform();
        m->LeftPlayerBottomLayering = figureBottom->transform();
    } else {
        m->RightSeatTopLayering = seatTop->transform();
        m->RightSeatBottomLayering = seatBottom->transform();
        m->RightPlayerTopLayering = figureTop->transform();
        m->RightPlayerBottomLayering = figureBottom->transform();
    }
    // Chairs and figure anchors all start in the layers behind the table and at the centre. The
    // places and flags for each level are in the data made by SetFloorLooks, and the manager is
    // given the front layers as well.
    for (int p = 0; p < SEAT_PAIRS; ++p) {
        engine::RawImage* chair = Picture("Chair " + std::to_string(p), seatBottom);
        GameObject* anchor = Panel("Seat " + std::to_string(p), figureBottom, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // Left and right seats alternate in the shared list: pair 2 takes index 4 on the left and
        // 5 on the right. The vector must already have its full size, since this writes by index.
        seats[static_cast<size_t>(2 * p + (left ? 0 : 1))] = Figure("Figure", anchor, false);
        // The side's lists are filled once per pair, so index p means the same seat in the chairs,
        // the flips and the character anchors. Skipping an entry in one list would shift the rest.
        if (left) {
            m->LeftSeats.emplace_back(chair);
            auto* flip = chair->gameObject()->AddComponent<FlipRawImage>();
            flip->src = chair;
            m->LeftSeatFlips.emplace_back(flip);
            m->LeftSeatCharacters.emplace_back(RectOf(anchor));
        } else {
            m->RightSeats.emplace_back(chair);
            m->RightSeatCharacters.emplace_back(RectOf(anchor));
        }
    }
    // The benches mirror each other across the middle, at x -40 on the left and 40 on the right.
    // Both are added to the back seat layer after its chairs, so they draw over those.
    GameObject* bench = Panel("Bench", seatBottom, {0.5f, 0.5f}, {left ? -40.0f : 40.0f, -95}, {300, 40});
    Fill(bench, {0.45f, 0.3f, 0.2f, 1}, false);
    GameObject* benchBack = Panel("Bench Back", seatBottom, {0.5f, 0.5f}, {left ? -40.0f : 40.0f, 95}, {300, 40});
    Fill(benchBack, {0.45f, 0.3f, 0.2f, 1}, false);
    (left ? m->LeftSideMaxChairs : m->RightSideMaxChairs) = bench;
    (left ? m->LeftSideMaxExChairs : m->RightSideMaxExChairs) = benchBack;
    (void)shack;
}

void BuildFloor(GameObject* panel, CaddieShackScript* shack) {
    // SetFloorLooks refers to these pictures only by id, so the two registrations must use the
    // same constants as the data.
    RegisterPicture(CHAIR_PICTURE, 40, 50, {0.42f, 0.26f, 0.16f, 1}, {0.7f, 0.5f, 0.3f, 1});
    RegisterPicture(TABLE_PICTURE, 190, 90, {0.36f, 0.2f, 0.12f, 1}, {0.62f, 0.42f, 0.26f, 1});
    GameObject* floor = Panel("Floor", panel, {0.5f, 1.0f}, {0, -110}, {FLOOR_W, 540});
    Fill(floor, FLOOR, false);
    GameObject* wall = Panel("Wall", floor, {0.5f, 1.0f}, {0, 0}, {FLOOR_W, 100});
    Fill(wall, WALL, false);
    TextAt("Sign", wall, {0.5f, 0.5f}, {0, 0}, {FLOOR_W, 90}, "Caddies for hire");
    shack->WallRect = RectOf(wall);
    shack->FloorRect = RectOf(floor);
    GameObject* tables = Panel("Tables", floor, {0.5f, 1.0f}, {0, -120}, {FLOOR_W, 260});
    auto* m = tables->AddComponent<TableChairManager>();
    SetFloorLooks(m);
    // Sized up front so that both BuildHalf calls can write into it. Each fills every second
    // entry, so after the pair of calls no null is left to hand to the script.
    std::vector<CaddieShackCaddies*> seats(2 * SEAT_PAIRS, nullptr);
    BuildHalf(m, tables, true, shack, seats);
    BuildHalf(m, tables, false, shack, seats);
    for (CaddieShackCaddies* seat : seats) shack->CaddieSeatCaddies.emplace_back(seat);
    shack->tableChairManager = m;
    // Under the wall: the wanderers walk around the tables too.
    GameObject* pen = Panel("Pen", floor, {0.5f, 0.0f}, {0, 10}, {FLOOR_W - 20, 420});
    // The pen is drawn after the tables, so its fill takes PEN's colour at an alpha of 0.35 and
    // lets them show through.
    Fill(pen, {PEN.r, PEN.g, PEN.b, 0.35f}, false);
    shack->CaddieSpawnArea = RectOf(pen);
    for (int i = 0; i < PEN_FIGURES; ++i) {
        CaddieShackCaddies* walker = Figure("Walker " + std::to_string(i), pen, true);
        // Where a figure stands until it walks: side by side, so those that never walk (in the
        // tutorial) do not hide one another.
        RectOf(walker->gameObject())->SetAnchoredPosition(PenSpot(i));
        shack->CaddiePenCaddies.emplace_back(walker);
    }
}

/// The party's bar on the clubhouse floor: its count and the way into the party panel.
void BuildPartyBar(GameObject* panel, CaddieShackScript* shack) {
    GameObject* bar = Panel("Party", panel, {0.5f, 1.0f}, {0, -690}, {FLOOR_W, BUTTON_H});
    TextAt("Heading", bar, {0.0f, 0.5f}, {GAP, 0}, {250, 40}, "Your party", FONT * 0.9f);
    shack->teamCountText = TextAt("Team Count", bar, {0.0f, 0.5f}, {GAP + 250, 0}, {130, 40}, "1/4", FONT * 0.9f);
    ButtonAt("Edit Party", bar, {1.0f, 0.5f}, {-GAP, 0}, [shack] { shack->ToggleEditPartyUI(true); }, {2 * BUTTON_W, BUTTON_H});
}

/// The party panel over the clubhouse floor: the four slot cards and the strip that fires a
/// dropped caddie. Made after the floor's own pieces, which it covers, and before the caddie
/// panel, which a tap on a card opens over it.
void BuildPartyPanel(GameObject* panel, CaddieShackScript* shack, engine::Transform* dragLayer) {
    GameObject* editor = ModalCover("Party Panel", panel);
    GameObject* box = Panel("Box", editor, {0.5f, 0.5f}, {0, 0}, {FLOOR_W, 640});
    Fill(box, palette::PANEL);
    TextAt("Heading", box, {0.5f, 1.0f}, {0, -GAP}, {FLOOR_W - 2 * GAP, 50}, "Your party", FONT);
    TextAt("Hint", box, {0.5f, 1.0f}, {0, -GAP - 50}, {FLOOR_W - 2 * GAP, 40}, "Tap a caddie for details, drag to swap", FONT * 0.7f);
    GameObject* row = Panel("Slots", box, {0.5f, 1.0f}, {0, -120}, {4 * (SLOT_W + GAP), SLOT_H});
    // The row's width is counted for four cards, so a change to PARTY_SLOTS needs a change here
    // too.
    for (int i = 0; i < CaddieShackScript::PARTY_SLOTS; ++i) {
        GameObject* slot = Panel("Slot " + std::to_string(i), row, {0.0f, 0.5f}, {(SLOT_W + GAP) * static_cast<float>(i), 0}, {SLOT_W, SLOT_H});
        // The tag is the script's own constant, as is the one on the fire strip below; the tags
        // tell the two kinds of drop target apart.
        slot->SetTag(CaddieShackScript::SLOT_TAG);
        Fill(slot, palette::INSET);
        TextAt("Empty", slot, {0.5f, 0.5f}, {0, 0}, {SLOT_W, 60}, "Empty", FONT * 0.7f);
        // Cards are added in slot order, so a card's index in currentCaddieTeamUI is its slot
        // number. The card is made after the Empty caption and covers it while it is shown.
        shack->currentCaddieTeamUI.emplace_back(clubhouse::Card(slot, {SLOT_W - 16, SLOT_H - 40}, 0.5f, true, dragLayer));
    }
    GameObject* exit = Panel("Fire Area", box, {0.5f, 0.0f}, {0, 2 * GAP + BUTTON_H}, {FLOOR_W - 2 * GAP, 70});
    exit->SetTag(CaddieShackScript::EXIT_TAG);
    Fill(exit, palette::EXIT);
    Label(exit, "Drop a caddie here to fire it", FONT * 0.8f);
    ButtonAt("Done", box, {0.5f, 0.0f}, {0, GAP}, [shack] { shack->ToggleEditPartyUI(false); });
    editor->SetActive(false);
    shack->FriendlyPartyMoreInfoUI = editor;
}

/// The tutorial's one caddie, standing in the pen until she is hired.
void BuildTutorialCaddie(CaddieShackScript* shack) {
    const TutorialParty* party = TutorialParty::Shared();
    // The pen is read back from the script, so BuildFloor must have run. Without a pen or a
    // tutorial party the error is logged and tutorialCaddie stays unset.
    engine::RectTransform* pen = shack->CaddieSpawnArea.get();
    if (!party || !pen) {
        engine::Debug::LogError("The tutorial clubhouse has no tutorial caddie to offer");
        return;
    }
    // At the front of the pen, apart from the roll standing behind.
    shack->tutorialCaddie = Figure("Tutorial Caddie", pen->gameObject(), false);
    // The second row of PenSpot stands at y -10, so this is 130 further down, clear of the
    // walkers.
    RectOf(shack->tutorialCaddie->gameObject())->SetAnchoredPosition({0.0f, TUTORIAL_SPOT_Y});
    shack->tutorialCaddieObject = party->cath;
}

// The party's cart, under the party's bar: the player and the hired caddies seated on it.
void BuildPartyCart(GameObject* panel, CaddieShackScript* shack) {
    GameObject* area = Panel("Party Cart", panel, {0.5f, 1.0f}, {0, -880}, {420, 200});
    // The root has no size of its own: it is a point at the centre of the area, and its scale
    // shrinks the cart pieces and the bodies together. The bodies are built at full size for that
    // reason.
    GameObject* root = Panel("Cart Picture", area, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root->transform()->SetLocalScale(engine::Vector3::one() * CART_SCALE);
    auto* cart = root->AddComponent<PreviewCartCosmetics>();
    // Made before the seated bodies, so the cart's pieces draw behind them.
    cart->CartObjectSpawnPosition = Panel("Pieces", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int k = 0; k < PreviewCartCosmetics::SEATED_BODIES; ++k) {
        FriendlySpriteLayering* body = FriendlySpriteLayeringBuilder::Build(root, "Seated " + std::to_string(k));
        cart->cartCaddieFsl[static_cast<size_t>(k)] = body;
        // The player always rides; caddie seats show once hired.
        if (k > 0) body->gameObject()->SetActive(false);
    }
    shack->cartCosmetics = cart;
}

void BuildBed(GameObject* panel, CaddieShackScript* shack) {
    // The bed leads to a question, not straight to the spending of a charge: this button calls
    // PromptBedUse, and the prompt's two buttons answer through UseBedCharge with true or false.
    engine::Button* bed = ButtonAt("Bed", panel, {1.0f, 0.0f}, {-GAP, GAP + 2 * (BUTTON_H + GAP)}, [shack] { shack->PromptBedUse(); });
    shack->bedButton = bed;
    shack->bedCharges = TextAt("Charges", bed->gameObject(), {1.0f, 1.0f}, {0, 0}, {50, 40}, "0", FONT * 0.7f);
    GameObject* cover = ModalCover("Bed Prompt", panel);
    GameObject* box = Panel("Box", cover, {0.5f, 0.5f}, {0, 0}, {700, 340});
    Fill(box, palette::PANEL);
    TextAt("Question", box, {0.5f, 1.0f}, {0, -GAP}, {680, 120}, "Rest in the bed and call a new group of caddies?", FONT * 0.85f);
    GameObject* costObj = Panel("Cost", box, {0.5f, 0.5f}, {0, 0}, {400, 60});
    auto* cost = costObj->AddComponent<DynamicCurrencyText>();
    cost->costText = Label(costObj, "");
    cost->rect = RectOf(costObj);
    shack->bedCostUI = cost;
    shack->bedConfirmButton = ButtonAt("Rest", box, {0.0f, 0.0f}, {GAP, GAP}, [shack] { shack->UseBedCharge(true); });
    ButtonAt("Not now", box, {1.0f, 0.0f}, {-GAP, GAP}, [shack] { shack->UseBedCharge(false); });
    cover->SetActive(false);
    shack->bedPromptUI = cover;
}

/// The three special caddies standing in the town, and their pop-up.
void BuildSpecialCaddies(const ClubhouseParts& parts, CaddieShackScript* shack) {
    // The pop-up hangs from the canvas and not from the clubhouse panel, so it can be shown while
    // the clubhouse is closed.
    GameObject* popObj = ModalCover("Special Caddie", parts.canvas);
    GameObject* box = Panel("Box", popObj, {0.5f, 0.5f}, {0, 0}, {720, 520});
    Fill(box, palette::PANEL);
    auto* popup = popObj->AddComponent<SpecialCaddiePopUp>();
    popup->csc = shack;
    popup->CaddieName = TextAt("Name", box, {0.5f, 1.0f}, {0, -GAP}, {680, 80}, "", FONT * 1.3f);
    // Both buttons are made with empty actions and passed to the pop-up along with their texts,
    // because what they offer depends on the caddie that was tapped.
    engine::Button* first = ButtonAt("Hire", box, {0.5f, 0.5f}, {0, 70}, [] {}, {420, BUTTON_H});
    engine::Button* second = ButtonAt("Service", box, {0.5f, 0.5f}, {0, -40}, [] {}, {420, BUTTON_H});
    popup->option1Button = first;
    popup->option2Button = second;
    // The lookup depends on ButtonAt naming its caption child "Label". Renaming it there would
    // break both of these lines.
    popup->option1SelectionText = first->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    popup->option2SelectionText = second->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [popup] { popup->CloseUI(); });
    popObj->SetActive(false);
    // Services share their index with the names and bodies below: 0 is Alba, 1 is Duffy and 2 is
    // Scott. The target is looked up when the service is used, not during building, and nothing
    // happens if none is found.
    popup->services[0] = [] {
        if (auto* replay = engine::Object::FindObjectOfType<TutorialLoadSection>(true)) replay->ToggleSettingsUI(true);
    };
    popup->services[1] = [] {
        if (auto* codes = engine::Object::FindObjectOfType<CodeRewardManager>(true)) codes->ToggleUI(true);
    };
    // Captures a copy of parts, because the reference passed to this function need not outlive the
    // build. The clubhouse is opened before the upgrade panel, which lies over it.
    popup->services[2] = [shack, parts] {
        if (parts.hub) parts.hub->ToggleClubHouse(true);
        shack->ToggleCaddieShackUpgradeUI(true);
    };
    const char* names[] = {"Alba", "Duffy", "Scott"};
    const CaddieContent* content = CaddieContent::Shared();
    // When the shared content is absent each body gets null, and the stands are still built with
    // their names and buttons.
    FriendlyObject* bodies[] = {content ? content->alba : nullptr, content ? content->duffy : nullptr, content ? content->scott : nullptr};
    for (int i = 0; i < SpecialCaddiePopUp::SPECIAL_CADDIES; ++i) {
        // Stands start at x 700, 830 and 960 and are 120 wide, leaving 10 between neighbours. They
        // belong to the town's content and not to the canvas.
        GameObject* stand = Panel(names[i], parts.townContent, {0.0f, 0.0f}, {700.0f + 130.0f * static_cast<float>(i), 350}, {120, 170});
        RectOf(stand)->SetPivot({0, 0});
        Fill(stand, {0, 0, 0, 0.15f});
        FriendlySpriteLayering* body = clubhouse::Body(stand, 0.33f);
        body->NPCObject = bodies[i];
        Readable(TextAt("Name", stand, {0.5f, 0.0f}, {0, 0}, {120, 40}, names[i], FONT * 0.75f));
        // The index is captured by value and picks the caddie in InitUI, so the order of the names
        // array must match the order of the services.
        stand->AddComponent<engine::Button>()->onClick.AddPersistent([popup, i] { popup->InitUI(i); });
    }
}

}  // namespace

namespace clubhouse {

// The holder keeps the full body size and is shrunk by its scale, so the layers inside can be laid
// out in unscaled units. A caller that needs a matching rect multiplies the size itself, as Figure
// does.
FriendlySpriteLayering* Body(GameObject* parent, float scale) {
    GameObject* holder = Panel("Body", parent, {0.5f, 0.5f}, {0, 0},
                               {FriendlySpriteLayeringBuilder::BODY_WIDTH, FriendlySpriteLayeringBuilder::BODY_HEIGHT});
    holder->transform()->SetLocalScale({scale, scale, 1});
    return FriendlySpriteLayeringBuilder::Build(holder);
}

// The card sits 26 above the slot's centre. The drag layer is only stored here, so it has to exist
// before any card is made. Without stats, statDisplay is left unset.
DragAndDropCaddies* Card(GameObject* slot, Vector2 size, float bodyScale, bool withStats, engine::Transform* dragLayer, Color back) {
    GameObject* go = Panel("Card", slot, {0.5f, 0.5f}, {0, 26}, size);
    Fill(go, back);
    auto* card = go->AddComponent<DragAndDropCaddies>();
    card->rect = RectOf(go);
    card->draggingTransform = dragLayer;
    GameObject* glow = Panel("Glow", go, {0.5f, 0.0f}, {0, 0}, {size.x, 6});
    Fill(glow, {1, 0.85f, 0.3f, 1}, false);
    card->glowImage = glow;
    card->fsl = Body(go, bodyScale);
    if (withStats) {
        GameObject* stats = Panel("Stats", go, {0.5f, 0.0f}, {0, 4}, {size.x, 48});
        auto* display = stats->AddComponent<FriendlyStatUIDisplay>();
        const char* marks[] = {"A", "H", "M", "R"};
        // Points at the display's own references, in the same order as the marks, so the loop can
        // assign each field in place. Reordering one array alone would put numbers under the wrong
        // letter.
        engine::Ref<engine::Text>* fields[] = {&display->AttackText, &display->HealthText, &display->ManaText, &display->ManaRegenText};
        // Four equal columns: a party card is 230 - 16 = 214 wide, which gives 53.5 for each.
        const float w = size.x / 4;
        for (int i = 0; i < 4; ++i) {
            // Sized to be read on a phone; four digits still fit a column.
            TextAt(std::string(marks[i]) + " Mark", stats, {0.0f, 0.5f}, {w * static_cast<float>(i), 13}, {w, 22}, marks[i], FONT * 0.6f);
            *fields[i] = TextAt(std::string(marks[i]), stats, {0.0f, 0.5f}, {w * static_cast<float>(i), -10}, {w, 28}, "", FONT * 0.72f);
        }
        card->statDisplay = display;
    }
    return card;
}

}  // namespace clubhouse

CaddieShackScript* BuildClubhouse(const ClubhouseParts& parts) {
    // The screen must already have a child named "Panel". It is resized here, before the pieces
    // are placed on it by offsets from its edges.
    GameObject* panel = parts.screen->transform()->Find("Panel")->gameObject();
    RectOf(panel)->SetSizeDelta(PANEL_SIZE);
    GameObject* owner = GameObject::Create("Clubhouse");
    // The owner is switched off before the script is added, and the builders below fill the
    // script's fields in that state.
    owner->SetActive(false);
    auto* shack = owner->AddComponent<CaddieShackScript>();
    shack->upgrades = parts.upgrades;
    shack->CaddieShackUIPanelRef = parts.screen;
    if (parts.upgradeScreen) shack->CaddieShackUpgradeUI = parts.upgradeScreen->gameObject();
    // The hub opens and closes the clubhouse through this callback, so it needs no pointer to the
    // script.
    if (parts.hub) parts.hub->clubHouseToggle = [shack](bool toggle) { shack->ToggleCaddieShackUI(toggle); };

    BuildFloor(panel, shack);
    if (parts.tutorial) BuildTutorialCaddie(shack);
    // Created early because the party cards need its transform, and moved to the end of the screen
    // once the later pieces exist.
    GameObject* dragLayerObj = FullPanel("Dragged Card", parts.screen);
    BuildPartyBar(panel, shack);
    // Rooms, Caddie Tree and the bed share this height, at the left, centre and right. The formula
    // leaves space for two rows of buttons beneath them.
    ButtonAt("Rooms", panel, {0.0f, 0.0f}, {GAP, GAP + 2 * (BUTTON_H + GAP)}, [shack] { shack->ToggleRoomUI(true); });
    ButtonAt("Caddie Tree", panel, {0.5f, 0.0f}, {0, GAP + 2 * (BUTTON_H + GAP)}, [shack] { shack->ToggleCaddieTreeUI(true); });
    BuildBed(panel, shack);
    BuildPartyCart(panel, shack);
    BuildPartyPanel(panel, shack, dragLayerObj->transform());

    shack->cmiUI = clubhouse::BuildDetailsPanel(panel);
    shack->crs = clubhouse::BuildRoomsScreen(panel, parts.wallet, shack);
    shack->CaddieTreeObject = clubhouse::BuildTreeScreen(panel, shack);
    if (parts.upgradeScreen) {
        // It opens over the floor and the party: give it a backdrop of its own.
        GameObject* upgrades = parts.upgradeScreen->gameObject();
        // An upgrade screen that already has an Image keeps it; the fill is only for one without.
        if (!upgrades->GetComponent<engine::Image>()) Fill(upgrades, palette::PANEL);
        upgrades->transform()->SetAsLastSibling();
    }

    // Made after the panel's contents, so when switched on it lies over them, yet below the hint
    // and the dragged card.
    GameObject* blocker = FullPanel("Drag Blocker", parts.screen);
    Fill(blocker, palette::CLEAR);
    blocker->SetActive(false);
    shack->UIBlocker = blocker;
    GameObject* hint = Panel("Drag Hint", parts.screen, {0.5f, 1.0f}, {0, -40}, {900, 60});
    Fill(hint, {0, 0, 0, 0.6f}, false);
    Label(hint, "Drop on a slot to swap, or on the red strip to fire", FONT * 0.75f);
    hint->SetActive(false);
    shack->HelperText = hint;
    // The dragged card is drawn above everything of the screen.
    dragLayerObj->transform()->SetAsLastSibling();
    BuildSpecialCaddies(parts, shack);
    return shack;
}

}  // namespace game
