#pragma once

#include "engine/base/Service.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

#include <optional>

namespace engine {

inline constexpr std::string_view kDesignSizeChangedEvent = "design_size_changed";

/// Owns the stack of scenes and moves the top one on, a frame at a time.
class Director : public Service<Director> {
public:
    Director();
    ~Director();

    bool hasView() const { return m_view.has_value(); }
    View& view() { return m_view.value(); }
    void setView(View view) { m_view = std::move(view); }
    /// The window has another size in pixels. Where the design size follows the window's shape, it does so at once,
    /// and `kDesignSizeChangedEvent` tells the screens to place again what stands by the edges.
    void resizeWindow(Size pixels);
    /// The design area; zero without a view.
    Size visibleSize() const { return m_view ? m_view->designSize() : Size{}; }

    // Scene changes take effect between frames.

    /// Also starts the first scene. With a fade, the old scene stands still and darkens for half of the time, the new
    /// one brightens for the other half, and there is no input.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    void pushScene(Scene* scene);
    void popScene();
    /// At once, for shutting down; never from inside a frame.
    void removeAllScenes();
    /// Forgets the scenes that wait under the top one.
    void dropSuspendedScenes();
    /// Null before the first frame.
    Scene* runningScene() const { return m_running; }
    bool isChangingScene() const;
    bool isFading() const { return m_fade.has_value(); }
    /// Drawn over every scene and first to hear input.
    Node& overlay() { return *m_overlay; }

    /// A paused director still draws and delivers input.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// A stopped director takes no steps at all, as in the background.
    void stopFrames() { m_stopped = true; }
    void startFrames() { m_stopped = false; }
    bool isStopped() const { return m_stopped; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    std::uint64_t frameCount() const { return m_frameCount; }

    /// Runs at the start of the next step, paused or not.
    void post(std::function<void()> task);
    /// One frame: posted tasks, actions, updates, timers, the scene change, and the release of what was dropped.
    void step();
    /// Draws the scene, the fade and the overlay, between the renderer's `beginFrame` and `endFrame`.
    void draw(Renderer& renderer);

    EventDispatcher& events() { return m_events; }
    Scheduler& scheduler() { return m_scheduler; }

private:
    struct Fade {
        RefPtr<Scene> next;
        float seconds = 0;
        float elapsed = 0;
    };

    void runPostedTasks();
    void advanceFade();
    void replaceTop(Scene* scene);
    void showTopScene();

    Scheduler m_scheduler;
    EventDispatcher m_events;
    std::optional<View> m_view;
    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    RefPtr<Node> m_overlay;
    std::optional<Fade> m_fade;
    std::vector<std::function<void()>> m_posted;
    std::uint64_t m_frameCount = 0;
    float m_frameInterval = 1.0f / 60;
    bool m_paused = false;
    bool m_stopped = false;
};

inline Director& director()
{
    return Director::instance();
}
inline Scene* runningScene()
{
    return director().runningScene();
}
inline Size visibleSize()
{
    return director().visibleSize();
}

} // namespace engine
