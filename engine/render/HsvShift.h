#pragma once
// The hue, saturation and brightness shift of the mesh and UI shaders ("_HsvShift" and kin), worked
// on the CPU for a colour that is the same at every pixel of a draw. Same steps as the shaders'.
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// `hsv`: shift in degrees, saturation and brightness factors. Alpha is kept.
Color ShiftHsv(Color c, Vector3 hsv);

}  // namespace engine
