#pragma once
// The boss lore pop-up of the battle half: shows a stage's story page by page beside the boss's
// portrait, drawn in the boss's own colour shift, and holds the course run's completion flags (one
// list per boss: 0 the ninth hole's, 1 any other) so a text can be shown only the first time.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/BossLoreTransitionText.h"
#include "game/battle/BossViews.h"
#include "game/courses/Courses.h"

namespace game {

class LoreTextTransitionManager : public engine::Component, public BossLoreView {
public:
    static constexpr const char* IDLE_STATE = "IdleAnimation";
    static constexpr const char* HSV_SHIFT = "_HsvShift";
    static constexpr const char* HSV_SATURATION = "_HsvSaturation";
    static constexpr const char* HSV_BRIGHT = "_HsvBright";

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> currentMessage;
    engine::Ref<engine::Image> entityImg;
    std::vector<std::string> currentLoreText;
    int loreTextIdx = 0;
    bool completedLore = true;
    std::shared_ptr<engine::UIMaterial> mat;
    /// The run record's two lists, shared with the golf-scene manager that marks them.
    std::array<LoreSpeechBubbleCompletion, 2>* currentCourseLoreData = nullptr;

    void SetInitialLoreData(std::array<LoreSpeechBubbleCompletion, 2>& loreData) { currentCourseLoreData = &loreData; }
    /// Flag `idx` of boss `bossIdx`; false past the end of its list.
    bool HasCompletedSection(int idx, int bossIdx) const;
    /// Opens a text: `controller` is the boss's animation set, `img` its sprite and `shifts` its hue
    /// shift, saturation and brightness.
    void SetNewLoreTransition(const BossLoreTransitionText& loreTransition, std::shared_ptr<engine::RuntimeAnimatorController> controller,
                              engine::SpriteRef img, engine::Vector3 shifts);
    /// The next page; after the last one the text is done and the pop-up hides. The pop-up's tap.
    void NextTextObject();
    bool IsComplete() const override { return completedLore; }
    /// The battle's way in: the boss's current look is the portrait's.
    void ShowLore(const BossLoreTransitionText& text, engine::Vector3 shifts) override { SetNewLoreTransition(text, nullptr, portrait, shifts); }
    void UsePortrait(engine::SpriteRef picture) override { portrait = std::move(picture); }
    void Close() override {
        completedLore = true;
        gameObject()->SetActive(false);
    }
    /// The portrait shown for the bosses.
    engine::SpriteRef portrait;

protected:
    void OnEnable() override;
};

}  // namespace game
