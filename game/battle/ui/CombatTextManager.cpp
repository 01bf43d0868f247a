/*
 * Paces one entity's floating texts: a request is shown at once when nothing is pending, otherwise
 * it waits in a queue that a coroutine empties at a steady gap. The queue and the coroutine handle
 * together tell whether the rhythm is busy, so both are reset on disable. Each text is built from
 * a template, styled by the row for its type and placed at a point kept in the canvas's local
 * space.
 */
#include "game/battle/ui/CombatTextManager.h"

#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

float SpeedMultiplier() { return XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier(); }

}  // namespace

void CombatTextScript::OnDisable() { engine::Object::Destroy(gameObject()); }

void CombatTextManager::Awake() {
    if (static_cast<int>(CombatTexts.size()) != COMBAT_TEXT_TYPE_COUNT)
        engine::Debug::LogError("Error: The enum length of the combat text types needs to match the color and text blurb sizes!");
}

bool CombatTextManager::Enabled() const { return SettingsManager::Instance()->CombatTextEnabled(); }

bool CombatTextManager::IsImportant(CombatTextTypes type) const {
    const size_t i = static_cast<size_t>(type);
    return i < CombatTexts.size() && CombatTexts[i].isImportantText;
}

void CombatTextManager::SpawnNewCombatText(const CombatTextObject& request) {
    if (!Enabled()) return;
    // The routine stays alive for one gap after the last text, so a request within that gap queues
    // even though the queue is empty.
    if (!CombatTextQueue.empty() || combatTextRoutine.running()) {
        CombatTextQueue.push_back(request);
        return;
    }
    SpawnNewText(request.combatTextMessage, request.combatTextType);
    combatTextRoutine = StartCoroutine(ShowQueued());
}

engine::Routine CombatTextManager::ShowQueued() {
    // The text that started the routine is already showing, so the gap comes before the first
    // queued one.
    co_await engine::WaitForSeconds{TimeBetweenText * SpeedMultiplier()};
    while (!CombatTextQueue.empty()) {
        CombatTextObject next = CombatTextQueue.front();
        CombatTextQueue.pop_front();
        SpawnNewText(next.combatTextMessage, next.combatTextType);
        const float bonus = IsImportant(next.combatTextType) ? ImportantTextTimeBonus : 0.0f;
        // With the default 0.05 and 0.1 seconds, an important text holds the next one back 0.15
        // seconds, times the multiplier, which is read anew for each wait.
        co_await engine::WaitForSeconds{(TimeBetweenText + bonus) * SpeedMultiplier()};
    }
    combatTextRoutine = {};
}

void CombatTextManager::SpawnNewText(const std::string& message, CombatTextTypes type) {
    // Checked again because the setting may have been switched off while the text was queued.
    if (!Enabled()) return;
    engine::GameObject* go = engine::Templates::Instantiate(CombatTextTemplate, CombatTextAnchorPoint.get());
    if (!go) return;
    auto* script = go->GetComponent<CombatTextScript>();
    engine::Text* text = script ? script->CombatTextRef.get() : nullptr;
    const size_t index = static_cast<size_t>(type);
    const CombatTextType row = index < CombatTexts.size() ? CombatTexts[index] : CombatTextType{};
    if (text) {
        text->SetText(row.TextBlurb + message);
        text->SetGradientPreset(row.TextGradient);
        if (row.isImportantText) {
            const float size = text->fontSizeMax() * script->ImportantTextScaleIncrease;
            text->SetAutoSizing(false);
            text->SetFontSize(size);
        }
    }
    float x = 0.5f;
    switch (row.TextHorizontalLocation) {
        case CombatTextAnchorsHorizontal::CENTER_ALIGNED: break;
        case CombatTextAnchorsHorizontal::LEFT_ALIGNED:
            x = 0.0f;
            if (text) text->SetAlignment(engine::TextAlignment::Left);
            break;
        case CombatTextAnchorsHorizontal::RIGHT_ALIGNED:
            x = 1.0f;
            if (text) text->SetAlignment(engine::TextAlignment::Right);
            break;
    }
    float y = 0.5f;
    if (row.TextAnchorLocation == CombatTextAnchors::TOP_ALIGNED) y = 1.0f;
    else if (row.TextAnchorLocation == CombatTextAnchors::BOTTOM_ALIGNED) y = 0.0f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
        // Anchor and pivot are the same point, so a left-aligned text (x = 0) extends to the right
        // of the spawn point and a right-aligned one to the left.
        rect->SetAnchors({x, y}, {x, y});
        rect->SetPivot({x, y});
    }
    if (script)
        if (auto* anim = script->Anim.get()) anim->Play(CombatTextScript::ANIMATION_STATE);
    if (auto* canvas = CombatTextCanvas.get()) {
        go->transform()->SetParent(canvas, true);
        // Must follow the move to the canvas, because the spawn point is in the canvas's local
        // space.
        go->transform()->SetLocalPosition(CombatTextSpawnPoint);
    }
}

void CombatTextManager::SetCombatTextAnchorPosition() {
    auto* anchor = CombatTextAnchorPoint.get();
    auto* canvas = CombatTextCanvas.get();
    if (anchor && canvas) CombatTextSpawnPoint = canvas->InverseTransformPoint(anchor->transform()->position());
}

void CombatTextManager::OnDisable() {
    CombatTextQueue.clear();
    combatTextRoutine.Stop();
    combatTextRoutine = {};
}

}  // namespace game
