#pragma once

#include "engine/scene/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One line of text to type in. A click gives it the keyboard, until Enter or a touch on another widget.
class TextField : public Widget {
public:
    TextField();
    static TextField* create() { return make<TextField>(); }

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Shown, paler, while there is no text.
    void setPlaceholder(std::string_view placeholder);
    /// How many characters can be typed; 0 for any number.
    void setMaxLength(int characters) { m_maxLength = characters; }
    /// A text too wide for the field is set smaller, down to 16; past that, its end shows.
    void setFont(std::string_view font, float fontSize);
    void setTextColor(Color color);
    void setAlignment(Align align);
    bool hasFocus() const { return static_cast<bool>(m_focus); }
    /// What the field draws: the text or the placeholder, within the field's own box.
    const Label& label() const { return *m_label; }

    void activate() override;
    void setSize(Size size) override;
    void onExit() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    bool takesKeys() const { return hasFocus() && isEnabled() && isShown(); }
    void type(std::string_view typed);
    void keyReleased(Key key);
    void dropFocus();
    void refresh();

    RefPtr<Label> m_label;
    /// Held for as long as the field has the keyboard.
    Subscription m_focus;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor;
    Align m_align = Align::Left;
    int m_maxLength = 0;
    float m_fontSize = kDefaultFontSize;
    float m_caretSeconds = 0;
};

} // namespace engine
