#pragma once

namespace engine {

struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

/// What a shell calls in the game.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// Asked before the runtime exists.
    virtual ContextAttributes contextAttributes() const = 0;
};

} // namespace engine
