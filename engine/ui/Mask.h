#pragma once
// Masks clip the maskable graphics below them. RectMask2D clips to its rect (screen-aligned);
// Mask clips to the shape of the graphic on its own object (its sprite's alpha, whatever the
// colour's alpha, so a nearly transparent mask image still masks). Both also limit hit tests
// to their rect. Either can be switched off or added and removed at run time.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Mask : public Component {
public:
    /// Draw the mask's own graphic as well as using it as the shape.
    bool showMaskGraphic = true;
    Graphic* graphic() const { return GetComponent<Graphic>(); }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
