#pragma once

#include "engine/actions/Easing.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace engine {

/// How one property of one node changes over a layout's frames.
struct Track {
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Picture, ZOrder };
    using Value = std::array<float, 3>;
    struct Key {
        float frame = 0;
        Value value = {};
        std::string picture;
        /// Leads to the next key.
        Easing easing = Easing::Linear;
    };

    Property property;
    /// In rising order, and never empty.
    std::vector<Key> keys;
    /// What a sprite's changing pictures are stretched to.
    std::optional<Size> pictureSize;
};

/// The keyframes of a layout. It belongs to its layout and plays while that is on stage.
class Timeline {
public:
    explicit Timeline(Node& owner) : m_owner(owner) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    void playOnce(int fromFrame = 0) { play(fromFrame, false); }
    /// The passes after the first start at frame 0.
    void playLooping(int fromFrame = 0) { play(fromFrame, true); }
    void pause();
    void pauseAt(int frame);
    bool isPlaying() const { return m_playing; }
    /// Called at the end of every pass. It may remove the layout.
    void setOnLastFrame(std::function<void()> callback) { m_onLastFrame = std::move(callback); }

    float frame() const { return m_frame; }
    int duration() const { return m_duration; }

private:
    friend class Layout;

    struct Binding {
        RefPtr<Node> node;
        const Track* track;
        /// One for each key of a picture track, held so that clearing the caches cannot break the animation.
        std::vector<RefPtr<SpriteFrame>> pictures;
        /// The key at which the property stands still. It is not set again meanwhile, so the game may change it.
        const Track::Key* restingAt = nullptr;

        void show(float frame);
        void apply(const Track::Value& value, std::size_t keyIndex) const;
    };

    /// The track must outlive the timeline.
    void bind(Node& node, const Track& track);
    void play(int fromFrame, bool looping);
    void seek(int frame);
    void advance(float dt);

    Node& m_owner;
    std::vector<Binding> m_bindings;
    std::function<void()> m_onLastFrame;
    int m_duration = 0;
    float m_frame = 0;
    bool m_playing = false;
    bool m_looping = false;
};

} // namespace engine
