/*
 * Keeps an edited string in step with its label, its placeholder and the event system's selection.
 * Set and typed text both pass through Validate, then Apply, which stores the text, redraws the
 * label and notifies. Selection starts an edit, OnUpdateSelected feeds it keys, and Return,
 * deselection, disabling or loss of interactability ends it.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr char32_t PASSWORD_MASK = U'*';
}

// Filters the added text alone; current is kept as it is. Refused characters are skipped and the
// rest still go in: for DecimalNumber, "1.5,2" added to an empty field gives "1.52".
std::string InputField::Validate(const std::string& current, const std::string& added) const {
    std::u32string cur = RichText::DecodeUtf8(current);
    std::u32string in = RichText::DecodeUtf8(added);
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (c == U'\n' || c == U'\r' || c < 0x20) continue;
        bool ok = true;
        switch (contentType) {
        case ContentType::IntegerNumber:
            ok = (c >= U'0' && c <= U'9') || (c == U'-' && cur.empty());
            break;
        case ContentType::DecimalNumber:
            ok = (c >= U'0' && c <= U'9') || (c == U'-' && cur.empty()) ||
                 ((c == U'.' || c == U',') && cur.find(U'.') == std::u32string::npos && cur.find(U',') == std::u32string::npos);
            break;
        case ContentType::Alphanumeric:
            // The range check comes first because isalnum is undefined for values beyond unsigned
            // char; accented letters are refused.
            ok = c < 0x80 && std::isalnum(static_cast<int>(c));
            break;
        default: break;
        }
        if (ok) cur.push_back(c);
    }
    return RichText::EncodeUtf8(cur);
}

void InputField::SetText(const std::string& t) { Apply(Validate("", t), true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Apply(Validate("", t), false); }

void InputField::Apply(std::string t, bool notify) {
    // Unchanged text fires no event, so the call made on each update while focused stays silent
    // until something is edited.
    if (t == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(t);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        // Typed tags must show as plain characters.
        label->SetRichText(false);
        if (contentType == ContentType::Password)
            label->SetText(RichText::EncodeUtf8(std::u32string(RichText::DecodeUtf8(text_).size(), PASSWORD_MASK)));
        else
            label->SetText(text_);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    focused_ = true;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a nested call returns early and onEndEdit fires once
    // per edit.
    focused_ = false;
    // Each listener hears the text the edit ended with, even when one before it changes the field.
    const std::string ended = text_;
    onEndEdit.Invoke(ended);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string t = text_;
    // Backspace acts before typed text, making room under the limit: with limit 3, "abc" plus
    // Backspace and "d" gives "abd".
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        std::u32string u = RichText::DecodeUtf8(t);
        if (!u.empty()) u.pop_back();
        t = RichText::EncodeUtf8(u);
    }
    const std::string& typed = Input::inputString();
    if (!typed.empty()) t = Validate(t, typed);
    Apply(t, true);
    // Comes after Apply so that onEndEdit includes text typed in the same frame.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        // An onEndEdit listener may have moved the selection, which must then be left alone.
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
