/*
 * Merges one surface value from each of two touching materials into one.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float x, PhysicMaterialCombine a, float y, PhysicMaterialCombine b) {
    // Enumerator order is precedence: Average against Multiply picks Multiply, so 0.5 and 0.4 give
    // 0.2.
    switch (std::max(a, b)) {
        case PhysicMaterialCombine::Minimum: return std::min(x, y);
        case PhysicMaterialCombine::Multiply: return x * y;
        case PhysicMaterialCombine::Maximum: return std::max(x, y);
        case PhysicMaterialCombine::Average: break;
    }
    return (x + y) * 0.5f;
}

}  // namespace engine
