#pragma once
// An entity's floating texts: damage and healing numbers, mana, buff and debuff amounts, ailment
// ticks and one-word events. Texts of one entity appear one after another at a fixed rhythm that
// follows the battle speed, so a burst of hits stays readable; the combat-text setting switches
// them all off.
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CombatText.h"

namespace game {

enum class CombatTextAnchors : int { TOP_ALIGNED = 0, MIDDLE_ALIGNED = 1, BOTTOM_ALIGNED = 2 };
enum class CombatTextAnchorsHorizontal : int { CENTER_ALIGNED = 0, LEFT_ALIGNED = 1, RIGHT_ALIGNED = 2 };

/// The look of one kind of text (designer data, one row per kind).
struct CombatTextType {
    std::string TextGradient;
    std::string TextBlurb;
    CombatTextAnchors TextAnchorLocation = CombatTextAnchors::MIDDLE_ALIGNED;
    CombatTextAnchorsHorizontal TextHorizontalLocation = CombatTextAnchorsHorizontal::CENTER_ALIGNED;
    bool isImportantText = false;
};

/// One shown text; it removes itself when its animation ends and switches it off.
class CombatTextScript : public engine::Component {
public:
    static constexpr const char* ANIMATION_STATE = "AnimationState";

    engine::Ref<engine::Text> CombatTextRef;
    engine::Ref<engine::Animator> Anim;
    float ImportantTextScaleIncrease = 1.5f;

protected:
    void OnDisable() override;
};

class CombatTextManager : public engine::Component, public CombatTextSink {
public:
    /// The template each text is made from (it carries a `CombatTextScript`).
    std::string CombatTextTemplate;
    engine::Ref<engine::GameObject> CombatTextAnchorPoint;
    /// Seconds between two texts, before the battle-speed multiplier.
    float TimeBetweenText = 0.05f;
    /// Extra seconds after an important text.
    float ImportantTextTimeBonus = 0.1f;
    engine::Ref<engine::RectTransform> CombatTextCanvas;
    engine::Vector3 CombatTextSpawnPoint;
    engine::CoroutineHandle combatTextRoutine;
    std::deque<CombatTextObject> CombatTextQueue;
    /// Indexed by `CombatTextTypes`.
    std::vector<CombatTextType> CombatTexts;

    /// The only entry callers use: shows now, or queues behind texts still to come.
    void SpawnNewCombatText(const CombatTextObject& request);
    /// Recomputes where texts appear; called whenever the entity's anchor moves.
    void SetCombatTextAnchorPosition();
    /// Shows one text now.
    void SpawnNewText(const std::string& message, CombatTextTypes type);

    void DisplayCombatText(const CombatTextObject& text) override { SpawnNewCombatText(text); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ShowQueued();
    bool Enabled() const;
    bool IsImportant(CombatTextTypes type) const;
};

}  // namespace game
