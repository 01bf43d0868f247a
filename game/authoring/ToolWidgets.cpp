/*
 * Supplies the parts shared by the authoring screens: choice buttons, item panels, text fields,
 * the paste row and the saving of finished payloads. The Make functions build the objects and fill
 * in the component's references, but leave pictures, names and callbacks to a later InitUI,
 * InitItemPanel or UpdateItem call. PublishToolPayload is the last step of both editors and
 * reports its outcome through the log.
 */
#include "game/authoring/ToolWidgets.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/ScreenPalette.h"
#include "game/live/TownOverlayManager.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/ui/SceneWidgets.h"
#include "services/LocalRemoteConfig.h"
#include "services/ServiceSettings.h"

namespace game::authoring {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color PLACEHOLDER{0.6f, 0.6f, 0.65f, 1};
constexpr Color TILE_BACK{0.16f, 0.2f, 0.3f, 1};
constexpr Color REMOVE_BACK{0.69f, 0.21f, 0.2f, 1};
constexpr float PICTURE = 120.0f;

// The position in the table below is the kind's number, so a new kind has to be added in the same
// order as the event kinds.
struct KindLook {
    Color color;
    const char* label;
};
// One per kind of daily event, in the kinds' order; the town's event strip uses the same hues.
constexpr KindLook KIND_LOOKS[] = {
    {{0.35f, 0.55f, 1.0f, 1}, "XP"},   {{1.0f, 0.82f, 0.2f, 1}, "GOLD"},  {{0.75f, 0.45f, 1.0f, 1}, "CAD"},
    {{0.3f, 0.9f, 0.6f, 1}, "FIND"},   {{1.0f, 0.45f, 0.75f, 1}, "RARE"}, {{0.55f, 1.0f, 0.2f, 1}, "REGEN"},
    {{1.0f, 0.55f, 0.2f, 1}, "SPEED"}, {{0.2f, 0.85f, 0.95f, 1}, "COST"},
};

}  // namespace

void ShowPicture(engine::Image* image, engine::Text* label, const ItemSpriteData& spt) {
    // Black marks a random reward: its picture's dark shape, as the calendar shows it.
    ShowItemPicture(image, spt, PictureSlot::REWARD, label, spt.color == engine::Color::black() ? engine::Color::black() : engine::Color::white());
}

// Accepts null. Deactivating first takes the object off the screen at once, whenever the
// destruction itself takes effect.
void DestroyPanel(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    engine::Object::Destroy(go);
}

// Call once per widget, since each call adds another listener. The index is stored as well as
// captured, because the weekly editor asks for it through index() when it refreshes which kinds
// are usable.
void GenerateMasterShopItems::InitUI(const ItemSpriteData& spt, std::function<void(int)> c, int idx, bool active) {
    index_ = idx;
    ShowPicture(img.get(), imgLabel.get(), spt);
    if (btn) btn->onClick.AddListener([c = std::move(c), idx] { c(idx); });
    SetItemInteractability(active);
}

// The canvas group blocks input and dims the entire tile together, picture and caption included;
// without a group the call does nothing.
void GenerateMasterShopItems::SetItemInteractability(bool interactable) {
    if (!cg) return;
    cg->interactable = interactable;
    cg->alpha = interactable ? 1.0f : DIMMED_ALPHA;
}

void GenerateMasterShopItemPanels::InitItemPanel(const ItemSpriteData& spt, const std::string& nme, int idx, std::function<void(int)> c2) {
    UpdateItem(spt, nme, idx);
    // The listener reads index when the button is pressed, not when it is attached. If UpdateItem
    // later changes the panel from item 2 to item 5, Remove reports 5.
    if (removeItemBtn) removeItemBtn->onClick.AddListener([this, c2 = std::move(c2)] { c2(index); });
}

// Changes the item without adding a listener, so it can be called repeatedly, as the potion panel
// does at each redraw.
void GenerateMasterShopItemPanels::UpdateItem(const ItemSpriteData& spt, const std::string& nme, int idx) {
    index = idx;
    UpdateUI(spt, nme);
}

void GenerateMasterShopItemPanels::UpdateUI(const ItemSpriteData& spt, const std::string& name) {
    ShowPicture(itemImg.get(), itemImgLabel.get(), spt);
    if (itemName) itemName->SetText(name);
}

// The tile has no action or picture until InitUI is called. The canvas group sits on the root so
// that it covers the children too.
GenerateMasterShopItems* MakeChoiceButton(GameObject* parent) {
    GameObject* go = Panel("Choice", parent, {0.5f, 0.5f}, {0, 0}, CHOICE_SIZE);
    Fill(go, TILE_BACK);
    auto* choice = go->AddComponent<GenerateMasterShopItems>();
    choice->cg = go->AddComponent<engine::CanvasGroup>();
    choice->btn = go->AddComponent<engine::Button>();
    GameObject* picture = Panel("Picture", go, {0.5f, 1.0f}, {0, -12}, {PICTURE, PICTURE});
    choice->img = Fill(picture, Color::white(), false);
    choice->imgLabel = Readable(Label(picture, "", FONT * 0.8f));
    choice->caption = TextAt("Name", go, {0.5f, 0.0f}, {0, 8}, {CHOICE_SIZE.x - 12, 90}, "", FONT * 0.6f);
    choice->caption->SetWordWrapping(true);
    return choice;
}

GenerateMasterShopItemPanels* MakeItemPanel(GameObject* parent) {
    GameObject* go = Panel("Chosen", parent, {0.5f, 0.5f}, {0, 0}, ITEM_PANEL_SIZE);
    Fill(go, TILE_BACK);
    auto* panel = go->AddComponent<GenerateMasterShopItemPanels>();
    GameObject* picture = Panel("Picture", go, {0.5f, 1.0f}, {0, -12}, {PICTURE, PICTURE});
    panel->itemImg = Fill(picture, Color::white(), false);
    panel->itemImgLabel = Readable(Label(picture, "", FONT * 0.8f));
    // The offset of PICTURE + 16 is 136: the picture's own offset of 12, its height of 120 and 4
    // more.
    panel->itemName = TextAt("Name", go, {0.5f, 1.0f}, {0, -PICTURE - 16}, {ITEM_PANEL_SIZE.x - 12, 80}, "", FONT * 0.6f);
    panel->itemName->SetWordWrapping(true);
    // Made with an empty handler because the item is not known yet; InitItemPanel attaches the
    // real one.
    engine::Button* remove = ButtonAt("Remove", go, {0.5f, 0.0f}, {0, 8}, [] {}, {ITEM_PANEL_SIZE.x - 24, 60});
    remove->gameObject()->GetComponent<engine::Image>()->SetColor(REMOVE_BACK);
    panel->removeItemBtn = remove;
    return panel;
}

engine::InputField* MakeField(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size,
                              const std::string& placeholder, engine::InputField::ContentType type) {
    GameObject* go = Panel(name, parent, anchor, at, size);
    Fill(go, palette::INSET);
    // The hint and the typed text get the same box, 20 units narrower than the field and centred,
    // which leaves a margin of 10 on each side.
    engine::Text* hint = TextAt("Placeholder", go, {0.5f, 0.5f}, {0, 0}, size - Vector2{20, 0}, placeholder, FONT * 0.7f);
    hint->SetColor(PLACEHOLDER);
    hint->SetRichText(false);
    engine::Text* text = TextAt("Text", go, {0.5f, 0.5f}, {0, 0}, size - Vector2{20, 0}, "", FONT * 0.7f);
    // A pasted payload is far longer than the field: its start is enough to see that it is there.
    text->SetOverflowMode(engine::TextOverflow::Ellipsis);
    text->SetWordWrapping(false);
    text->SetAlignment(engine::TextAlignment::Left);
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = text;
    field->placeholder = hint;
    field->contentType = type;
    return field;
}

// Offers two routes to the same function: finishing an edit in the field, or reading the clipboard
// directly. The text is passed on as it stands, so load must cope with empty text and decide
// whether it is a payload. Both lambdas copy load, since the reference would not outlast this
// call.
engine::InputField* MakePasteRow(GameObject* parent, float y, const std::function<void(const std::string&)>& load) {
    engine::InputField* field = MakeField("Paste Field", parent, {0.0f, 1.0f}, {GAP, y}, {700, BUTTON_H}, "Paste a published payload here");
    field->onEndEdit.AddListener([load](const std::string& text) { load(text); });
    ButtonAt("Load clipboard", parent, {1.0f, 1.0f}, {-GAP, y}, [load] { load(engine::Application::clipboard()); }, {330, BUTTON_H});
    return field;
}

ItemSpriteData EventKindPicture(int kind) {
    // A kind outside the table yields a default picture instead of reading past the end. The table
    // has 8 entries, so 7 is the last valid kind; kind 1 gives "event_1" with the label GOLD.
    if (kind < 0 || kind >= static_cast<int>(std::size(KIND_LOOKS))) return {};
    return {"event_" + std::to_string(kind), KIND_LOOKS[kind].color, KIND_LOOKS[kind].label};
}

// Returns false when the values file could not be written. Both editors ignore the result, so the
// log message is what tells the designer how it went.
bool PublishToolPayload(const std::string& key, const std::string& text) {
    const std::string dataFolder = engine::Application::persistentDataPath();
    const std::string values = LiveValuesFile(dataFolder);
    // Saved where this data folder's game reads it: in developer mode that is the test environment.
    const std::string environment = engine::Application::isDeveloperMode()
                                        ? services::ServiceSettings::Load(dataFolder).remoteConfigTestEnvironment
                                        : std::string(services::kProductionEnvironment);
    if (!PublishLivePayload(values, environment, key, text)) {
        engine::Debug::LogError("Error: " + key + " could not be written to " + values);
        return false;
    }
    // The colour mark is rich text for the message strip; ToolMessages::lines strips it again.
    engine::Debug::Log("<color=green>Saved " + key + " to " + values + " (" + environment + ")</color>");
    return true;
}

}  // namespace game::authoring
