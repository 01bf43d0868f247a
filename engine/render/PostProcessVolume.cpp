/*
 * Keeps a process-wide list of enabled volumes and picks from it the one whose grading is drawn.
 * Volumes join in OnEnable and leave in OnDisable, and both sweep out Refs that have gone empty.
 * ActiveGrading still checks each Ref, and leaves its outputs untouched when it returns false.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Ref<PostProcessVolume>>& Volumes() {
    static std::vector<Ref<PostProcessVolume>> v;
    return v;
}
}  // namespace

ColorGrading& PostProcessProfile::AddColorGrading() {
    if (!colorGrading_) colorGrading_ = std::make_unique<ColorGrading>();
    return *colorGrading_;
}

void PostProcessVolume::OnEnable() {
    auto& v = Volumes();
    std::erase_if(v, [](const Ref<PostProcessVolume>& r) { return !r; });
    v.emplace_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase_if(Volumes(), [this](const Ref<PostProcessVolume>& r) { return !r || r.get() == this; });
}

bool PostProcessVolume::ActiveGrading(ColorGrading& out, float& weight) {
    PostProcessVolume* best = nullptr;
    for (auto& r : Volumes()) {
        PostProcessVolume* v = r.get();
        if (!v || !v->isActiveAndEnabled() || !v->isGlobal || !v->profile) continue;
        ColorGrading* g = v->profile->colorGrading();
        if (!g || !g->enabled || v->weight <= 0.0f) continue;
        // Weights compare unclamped, so 3 beats 2 though either would be returned as 1. On a tie
        // the volume enabled earlier wins.
        if (!best || v->weight > best->weight) best = v;
    }
    if (!best) return false;
    out = *best->profile->colorGrading();
    weight = std::min(best->weight, 1.0f);
    return true;
}

}  // namespace engine
