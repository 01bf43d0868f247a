#pragma once
// A one-line text field. Tapping it focuses it; typed text (Input::inputString) goes in while it is
// focused; Return or losing focus ends the edit. SetText from code fires onValueChanged.
// The character limit (0: none) and the content type apply to typed and set text alike.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    /// Shows the text (its own text is set by the field).
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    /// Characters (not bytes) allowed; 0 means no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Validate(const std::string& current, const std::string& added) const;
    void Apply(std::string t, bool notify);
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
