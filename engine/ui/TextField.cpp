/*
 * Keeps a text and a placeholder and shows one of them through a label that it draws itself.
 * Holding the subscription in m_focus is what having the keyboard means: activate() takes it, and
 * Enter, a touched widget or leaving the stage gives it up. Changes to the text, look, size or
 * focus go through refresh(), which fits the label anew and restarts the caret.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr std::uint8_t kPlaceholderAlpha = 120;
constexpr float kSmallestFontSize = 16;

} // namespace

TextField::TextField() : m_label(make<Label>())
{
    // Anchored at the middle of its left edge, so the x set in refresh() is where the text begins.
    m_label->setAnchor({0, 0.5f});
    setTouchEnabled(true);
    listenForKeys(
        {.released = [this](Key key) { keyReleased(key); }, .typed = [this](std::string_view typed) { type(typed); }});
}

void TextField::setText(std::string_view text)
{
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(std::string_view placeholder)
{
    m_placeholder = placeholder;
    refresh();
}

void TextField::setFont(std::string_view font, float fontSize)
{
    m_label->setFont(font);
    m_fontSize = fontSize;
    refresh();
}

void TextField::setTextColor(Color color)
{
    m_textColor = color;
    refresh();
}

void TextField::setAlignment(Align align)
{
    m_align = align;
    refresh();
}

void TextField::setSize(Size size)
{
    Widget::setSize(size);
    refresh();
}

void TextField::activate()
{
    // A touch on this field sends the event too: it drops the focus, and the click that follows
    // takes it back.
    m_focus = director().events().subscribe(kTouchedEvent, 0, [this] { dropFocus(); });
    scheduleUpdate();
    refresh();
    // Comes last, so the click handler finds the field already focused.
    Widget::activate();
}

void TextField::dropFocus()
{
    m_focus = {};
    unscheduleUpdate();
    refresh();
}

void TextField::onExit()
{
    dropFocus();
    Widget::onExit();
}

void TextField::type(std::string_view typed)
{
    if (!takesKeys())
        return;
    while (!typed.empty() && (m_maxLength <= 0 || countCharacters(m_text) < m_maxLength)) {
        const std::string_view before = typed;
        // takeCharacter cuts one character off the front of `typed`, and the loss in length tells
        // its bytes: if 3 bytes become 1, the first 2 are added. Control and broken characters are
        // used up without being added.
        if (const char32_t character = takeCharacter(typed); !isControl(character) && character != kBrokenCharacter)
            m_text += before.substr(0, before.size() - typed.size());
    }
    refresh();
}

void TextField::keyReleased(Key key)
{
    if (!takesKeys())
        return;
    if (key == Key::Backspace)
        setText(std::string(withoutLastCharacter(m_text)));
    else if (key == Key::Enter)
        dropFocus();
}

void TextField::refresh()
{
    const bool showsPlaceholder = m_text.empty() && !hasFocus();
    m_label->setText(showsPlaceholder ? m_placeholder : m_text);
    m_label->setTextColor(showsPlaceholder ? m_textColor.withAlpha(kPlaceholderAlpha) : m_textColor);
    m_label->setFontSize(m_fontSize);
    const float room = width() - kCaretWidth;
    // Starts again from the wanted size, set just above, so a shortened text grows back. From 18.5
    // it tries 17.5, 16.5 and 16. A field without width is left alone.
    for (float size = m_fontSize; room > 0 && m_label->width() > room && size > kSmallestFontSize;)
        m_label->setFontSize(size = std::max(size - 1, kSmallestFontSize));
    setNaturalSize({std::max(width(), m_label->width() + kCaretWidth), m_label->height()});

    // Of a text that is too long, the end shows, where the typing goes on.
    const float spare = width() - kCaretWidth - m_label->width();
    // In a field 200 wide, a label of 230 gives a spare of -32: the text ends at 198, with 2 left
    // for the caret.
    m_label->setPosition({spare < 0 ? spare : spare * shareOf(m_align), height() / 2});
    m_caretSeconds = 0;
}

void TextField::update(float dt)
{
    m_caretSeconds = std::fmod(m_caretSeconds + dt, kBlinkSeconds);
}

// The label is no child, so that it alone is clipped and `removeAllChildren` cannot take it.
void TextField::draw(Renderer& renderer, const Transform& toWorld)
{
    // The label is outside the tree, so colour and opacity have to be handed to it before it is
    // drawn.
    m_label->setColor(displayedColor());
    m_label->setOpacity(displayedColor().a);
    renderer.pushClipRect(toWorld.apply(Rect{{}, size()}));
    m_label->visit(renderer, toWorld);
    if (hasFocus() && m_caretSeconds < kBlinkSeconds / 2) {
        const Rect line = m_label->boundingBox();
        renderer.fillRect(toWorld, {line.right(), line.y, kCaretWidth, line.height}, m_textColor * displayedColor());
    }
    renderer.popClipRect();
}

} // namespace engine
