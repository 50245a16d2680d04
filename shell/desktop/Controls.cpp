#include "shell/desktop/Controls.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace shell {
namespace {

constexpr int kMouseFinger = 0;

/// A key that stands for a finger of its own on one of the run's buttons.
struct RunKey {
    SDL_Keycode key;
    std::string_view picture;
};

constexpr std::array kRunKeys{
    RunKey{SDLK_SPACE, "jumpMenu.png"},
    RunKey{SDLK_UP, "jumpMenu.png"},
    RunKey{SDLK_x, "attMenu.png"},
    RunKey{SDLK_LCTRL, "attMenu.png"},
};

// The button itself may be hidden: it gives way to its pressed picture while another finger holds it.
Node* findButton(Node& parent, std::string_view picture)
{
    for (Node* child : parent.ownChildren()) {
        if (child->pictureName() == picture)
            return child;
        if (Node* below = child->isVisible() ? findButton(*child, picture) : nullptr)
            return below;
    }
    return nullptr;
}

void touchRunButton(const SDL_KeyboardEvent& event)
{
    const auto* runKey = std::ranges::find(kRunKeys, event.keysym.sym, &RunKey::key);
    if (runKey == kRunKeys.end() || event.repeat || !runningScene())
        return;
    const int finger = kMouseFinger + 1 + static_cast<int>(runKey - kRunKeys.begin());
    const Node* button = findButton(*runningScene(), runKey->picture);
    if (event.type == SDL_KEYUP)
        director().events().touchEnded(finger, button ? button->worldBox().center() : Vec2{-1, -1});
    else if (button)
        director().events().touchBegan(finger, button->worldBox().center());
}

void deliverKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (key == SDLK_ESCAPE && !isDown)
        director().events().keyReleased(Key::Back);
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !isDown)
        director().events().keyReleased(Key::Enter);
    else if (key == SDLK_BACKSPACE && isDown) // On the way down, so that holding it repeats.
        director().events().keyReleased(Key::Backspace);
    else
        touchRunButton(event);
}

} // namespace

void deliverInput(const SDL_Event& event, float pixelsPerPoint)
{
    EventDispatcher& events = director().events();
    const auto locate = [=](const auto& mouse) {
        return director().view().toDesign(Vec2{mouse.x, mouse.y} * pixelsPerPoint);
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // The bars around the picture are not part of the screen.
        if (Rect({}, visibleSize()).contains(locate(event.button)))
            events.touchBegan(kMouseFinger, locate(event.button));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        events.touchEnded(kMouseFinger, locate(event.button));
    } else if (event.type == SDL_MOUSEMOTION) {
        events.touchMoved(kMouseFinger, locate(event.motion));
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        deliverKey(event.key);
    } else if (event.type == SDL_TEXTINPUT) {
        events.textTyped(event.text.text);
    }
}

} // namespace shell
