/*
 * Plays keyframe tracks on the nodes bound to them. A playing timeline moves its frame on with
 * time, while seek() sets it directly; both then have each binding find the keys around that frame
 * and set its property. A binding remembers the key it rests at, so a still property is set once
 * and then left alone.
 */
#include "engine/ui/Timeline.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;

std::uint8_t toChannel(float value)
{
    // Clamped before the narrowing, which would otherwise wrap: 260 becomes 255, not 4.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

void Timeline::bind(Node& node, const Track& track)
{
    Binding& binding = m_bindings.emplace_back(Binding{&node, &track});
    if (track.property != Track::Property::Picture)
        return;
    // Pictures are kept in key order, since apply() looks them up by the key's index.
    for (const Track::Key& key : track.keys)
        binding.pictures.emplace_back(spriteFrames().picture(key.picture));
}

void Timeline::play(int fromFrame, bool looping)
{
    seek(fromFrame);
    m_playing = true;
    m_looping = looping;
    m_owner.scheduleUpdate();
}

void Timeline::pause()
{
    m_playing = false;
    m_owner.unscheduleUpdate();
}

void Timeline::pauseAt(int frame)
{
    seek(frame);
    pause();
}

void Timeline::seek(int frame)
{
    m_frame = static_cast<float>(std::clamp(frame, 0, m_duration));
    for (Binding& binding : m_bindings) {
        // Forgetting the resting key forces the property to be set, even if the game has changed
        // it since.
        binding.restingAt = nullptr;
        binding.show(m_frame);
    }
}

void Timeline::advance(float dt)
{
    const auto lastFrame = static_cast<float>(m_duration);
    // Wraps on the advance after the one that reached the end, so the last frame gets shown. Any
    // overshoot is dropped by the min below.
    if (m_looping && m_frame >= lastFrame)
        m_frame = 0;
    m_frame = std::min(m_frame + dt * kFramesPerSecond, lastFrame);
    for (Binding& binding : m_bindings)
        binding.show(m_frame);
    if (m_frame < lastFrame)
        return;
    // Pausing comes before the callback, so that a callback which starts the timeline again is not
    // undone.
    if (!m_looping)
        pause();
    // The callback may replace itself.
    if (const auto callback = m_onLastFrame)
        callback();
}

void Timeline::Binding::show(float frame)
{
    const std::vector<Track::Key>& keys = track->keys;
    // The first key after the frame. With keys at 0, 10 and 20, frame 12 lies between 10 and 20
    // with a linear share of 0.2; frame 25 rests at 20, and a frame before the first key rests at
    // the first.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Track::Key::frame);
    const auto key = next == keys.begin() ? next : next - 1;
    Track::Value value = key->value;
    if (next != keys.begin() && next != keys.end() && key->easing != Easing::Step) {
        const float share = applyEasing(key->easing, (frame - key->frame) / (next->frame - key->frame));
        for (std::size_t i = 0; i < value.size(); ++i)
            value[i] = mix(value[i], next->value[i], share);
        restingAt = nullptr;
    } else if (std::exchange(restingAt, &*key) == &*key) {
        return;
    }
    apply(value, key - keys.begin());
}

void Timeline::Binding::apply(const Track::Value& value, std::size_t keyIndex) const
{
    switch (track->property) {
    case Track::Property::Position:
        return node->setPosition({value[0], value[1]});
    case Track::Property::Scale:
        return node->setScale(value[0], value[1]);
    case Track::Property::Rotation:
        return node->setRotation(value[0]);
    case Track::Property::Opacity:
        return node->setOpacity(toChannel(value[0]));
    case Track::Property::Color:
        return node->setColor({toChannel(value[0]), toChannel(value[1]), toChannel(value[2])});
    case Track::Property::Visible:
        return node->setVisible(value[0] != 0);
    case Track::Property::ZOrder:
        return node->setZOrder(static_cast<int>(value[0]));
    case Track::Property::Picture:
        // The cast is unchecked, so a picture track must be bound to a sprite.
        static_cast<Sprite&>(*node).setFrame(pictures[keyIndex]);
        if (track->pictureSize)
            node->setSize(*track->pictureSize);
    }
}

} // namespace engine
