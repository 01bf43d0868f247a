#include "engine/ui/Mask.h"

#include "engine/ui/UIModule.h"

namespace engine {

// Masks change what is drawn and hit, not layout; marking keeps the next settle pass honest.
void RectMask2D::OnEnable() { UIModule::MarkLayoutDirty(); }
void RectMask2D::OnDisable() { UIModule::MarkLayoutDirty(); }
void Mask::OnEnable() { UIModule::MarkLayoutDirty(); }
void Mask::OnDisable() { UIModule::MarkLayoutDirty(); }

}  // namespace engine
