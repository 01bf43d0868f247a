/*
 * Picks one shift from the course's data and writes it into the materials of the background and
 * the foreground images. The getters read back from the background alone, so it stands for the
 * whole backdrop.
 */
#include "game/battle/ui/BattleUIColorManager.h"

#include <memory>

#include "game/courses/CourseScript.h"

namespace game {

namespace {

void Shift(engine::Image* image, engine::Vector3 hsv) {
    if (!image) return;
    // Each image gets its own material, so the shift stays on the battle's pictures.
    auto m = image->material ? std::make_shared<engine::UIMaterial>(*image->material) : std::make_shared<engine::UIMaterial>();
    m->SetFloat("_HsvShift", hsv.x);
    m->SetFloat("_HsvSaturation", hsv.y);
    m->SetFloat("_HsvBright", hsv.z);
    image->material = m;
}

}  // namespace

// Without a course or its data the pictures keep their materials as they are.
void BattleUIColorManager::Start() {
    const CourseScript* course = cs.get();
    if (!course || !course->courseScriptable) return;
    const auto& group = course->courseScriptable->courseHSVGenericShift;
    const engine::Vector3 hsv = course->isHardcore ? group.hcGroup : group.normalGroup;
    Shift(background.get(), hsv);
    if (!foregroundParent) return;
    engine::Transform* parent = foregroundParent->transform();
    // Children without an Image come through as null, which Shift skips.
    for (int i = 0; i < parent->childCount(); ++i) Shift(parent->GetChild(i)->gameObject()->GetComponent<engine::Image>(), hsv);
}

engine::SpriteRef BattleUIColorManager::GetBackgroundSprite() const { return background ? background->sprite() : nullptr; }

// Before any shift is set this gives 0, 1, 1, the same defaults used for a value the material
// lacks.
engine::Vector3 BattleUIColorManager::GetHSVValues() const {
    if (!background || !background->material) return {0.0f, 1.0f, 1.0f};
    const engine::UIMaterial& m = *background->material;
    return {m.GetFloat("_HsvShift", 0.0f), m.GetFloat("_HsvSaturation", 1.0f), m.GetFloat("_HsvBright", 1.0f)};
}

}  // namespace game
