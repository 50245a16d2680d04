/*
 * Builds the actions that change how a node looks: its opacity, colour, visibility or sprite
 * frame. Fades, tints and blinks are `FunctionTween`s, which note the node's value as a pass
 * starts and write from that note, so a pass begins from whatever it finds. `Animate` instead
 * works out a frame index from the progress and remembers the last one it set.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

using Frames = std::vector<RefPtr<SpriteFrame>>;

// Rounds first, so 254.6 gives 255, then clamps, because a tint's sum or an overshooting easing
// can leave the range of a byte.
std::uint8_t channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

// With an empty `opposite`, the reversed action is a copy that fades to the same opacity again.
Action fade(float seconds, int opacity, std::function<Action()> opposite)
{
    const auto write = [=](Node& node, int from, float t) { node.setOpacity(channel(mix<float>(from, opacity, t))); };
    return FunctionTween(seconds, &Node::opacity, write, std::move(opposite));
}

class Animate : public Tween<Animate> {
public:
    // The base is built before the members, so `frames.size()` is read while `frames` still holds
    // its contents.
    Animate(Frames frames, float secondsPerFrame)
        : Tween(frames.size() * secondsPerFrame), m_frames(std::move(frames)), m_secondsPerFrame(secondsPerFrame)
    {
    }

    std::unique_ptr<Motion> reversed() const override
    {
        return std::make_unique<Animate>(Frames(m_frames.rbegin(), m_frames.rend()), m_secondsPerFrame);
    }
    // No index equals -1, so each pass sets its first frame even if the pass before ended on the
    // same one.
    void start(Node&) override { m_shown = -1; }
    void update(Node& target, float progress) override
    {
        const int count = static_cast<int>(m_frames.size());
        // Without frames the clamp below would get an upper bound of -1, under its lower one.
        if (count == 0)
            return;
        // Progress 1 gives `count` itself, one past the end: with 4 frames, 0.5 picks index 2, and
        // 1 gives 4, clamped to 3.
        const int index = std::clamp(static_cast<int>(progress * count), 0, count - 1);
        if (std::exchange(m_shown, index) == index)
            return;
        if (auto* sprite = dynamic_cast<Sprite*>(&target))
            sprite->setFrame(m_frames[index]);
    }

private:
    Frames m_frames;
    float m_secondsPerFrame;
    int m_shown = -1;
};

} // namespace

Action fadeTo(float seconds, int opacity)
{
    return fade(seconds, opacity, {});
}

Action fadeIn(float seconds)
{
    // The opposite is wrapped in a lambda and built on request; built here, `fadeIn` and `fadeOut`
    // would call each other without end.
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds)
{
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color to)
{
    return FunctionTween(seconds, &Node::color, [=](Node& node, Color from, float t) {
        node.setColor({channel(mix<float>(from.r, to.r, t)), channel(mix<float>(from.g, to.g, t)),
                       channel(mix<float>(from.b, to.b, t))});
    });
}

Action tintBy(float seconds, int red, int green, int blue)
{
    const auto write = [=](Node& node, Color from, float t) {
        node.setColor({channel(from.r + red * t), channel(from.g + green * t), channel(from.b + blue * t)});
    };
    // The reverse starts from the clamped colour: red 200 plus 100 ends at 255, and the way back
    // ends at 155.
    return FunctionTween(seconds, &Node::color, write, [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action blink(float seconds, int blinks)
{
    return FunctionTween(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden first and visible after: with 2 blinks, progress 0.2 gives 0.4,
        // hidden, and 0.3 gives 0.6, visible.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * blinks, 1.0f) > 0.5f);
    });
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame)
{
    Frames frames;
    frames.reserve(frameNames.size());
    for (const std::string& name : frameNames) {
        if (SpriteFrame* frame = spriteFrames().get(name))
            frames.emplace_back(frame);
    }
    // The length comes from the frames found, so a name left out also shortens the action.
    return Animate(std::move(frames), secondsPerFrame);
}

std::vector<std::string> numberedNames(const char* format, int first, int last)
{
    std::vector<std::string> names;
    // Both ends are included; `last` below `first` gives an empty list.
    for (int number = first; number <= last; ++number)
        names.push_back(formatText(format, number));
    return names;
}

} // namespace engine
