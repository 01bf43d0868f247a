#pragma once
// The interface pieces the screens are put together from: anchored panels, labels and buttons
// in the portrait reference resolution.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemPicture.h"

namespace game::scene_widgets {

inline constexpr float BUTTON_W = 260.0f;
inline constexpr float BUTTON_H = 90.0f;
inline constexpr float GAP = 12.0f;
inline constexpr float FONT = 34.0f;

engine::RectTransform* RectOf(engine::GameObject* go);
/// A rectangle anchored and pivoted at `anchor` of its parent, `at` from there.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 at,
                          engine::Vector2 size);
/// A panel stretched over the whole of its parent.
engine::GameObject* FullPanel(const std::string& name, engine::GameObject* parent);
/// A see-through cover over the whole of its parent that takes every touch not meant for what is
/// put on it: a confirmation's box goes inside, so nothing behind it answers while it shows.
engine::GameObject* ModalCover(const std::string& name, engine::GameObject* parent);
/// A centred label filling its parent; it lets touches through.
engine::Text* Label(engine::GameObject* parent, const std::string& text, float fontSize = FONT);
/// A label on a panel of its own: `Label(Panel(...))`.
engine::Text* TextAt(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 at,
                     engine::Vector2 size, const std::string& text = "", float fontSize = FONT);
/// Colours `go` with an image; `blocks` says whether it takes the touches that reach it.
engine::Image* Fill(engine::GameObject* go, engine::Color color, bool blocks = true);
/// Shows a mark's picture over the whole of `go`; it lets touches through.
engine::Image* MarkPicture(engine::GameObject* go, PictureMark mark);
/// Gives a text drawn over the 3D view a dark outline and shadow, so it reads on sky, walls and
/// track alike. Returns the text.
engine::Text* Readable(engine::Text* text);
engine::Button* ButtonAt(const std::string& text, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 at,
                         std::function<void()> action, engine::Vector2 size = {BUTTON_W, BUTTON_H});
/// An overlay canvas with its scaler and raycaster.
engine::GameObject* OverlayCanvas(const std::string& name, engine::GameObject* parent = nullptr, int sortingOrder = 0);

}  // namespace game::scene_widgets
