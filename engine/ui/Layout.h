#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The keyframes of a layout. It belongs to its layout and plays while that is on stage.
class Timeline {
public:
    void playOnce(int fromFrame = 0);
    void playLooping(int fromFrame = 0);
    void pause();
    void pauseAt(int frame);
    bool isPlaying() const;
    /// Called at the end of every pass. It may remove the layout.
    void setOnLastFrame(std::function<void()> callback);
};

/// The root of a node tree read from a layout file (docs/layouts.md).
class Layout : public Node {
public:
    /// A missing or damaged file is logged and gives an empty layout, never null.
    static Layout* load(std::string_view file);

    Timeline& timeline();
    /// The layout's file.
    std::string_view pictureName() const override;
};

} // namespace engine
