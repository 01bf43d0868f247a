#pragma once
// The UI properties clips can animate, registered with AnimationBindings by the animation
// module when it starts:
//   colour "Graphic.color" (image, raw image or text), float "Graphic.color.a",
//   object "Image.sprite" (a SpriteRef), float "Image.fillAmount",
//   floats "RectTransform.anchoredPosition.x" / ".y", "RectTransform.sizeDelta.x" / ".y".
// A target without the component is left alone.
namespace engine {

void RegisterUiAnimationBindings();

}  // namespace engine
