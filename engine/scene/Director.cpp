/*
 * Scene changes are requests: apart from `removeAllScenes`, they edit the stack or set up a fade,
 * and `showTopScene` near the end of `step` compares the top of the stack with the running scene
 * and does the exit and enter. Code inside a scene can therefore ask for its replacement and still
 * finish. Scenes that leave are kept until `step` releases them as its last act.
 */
#include "engine/scene/Director.h"

#include "engine/render/Renderer.h"

namespace engine {

Director::Director() : m_overlay(Node::create())
{
    m_overlay->onEnter();
}

// The nodes go while the director is still whole, since their destructors may use it.
Director::~Director()
{
    removeAllScenes();
    m_overlay->onExit();
    m_overlay = nullptr;
    releaseFrameObjects();
}

void Director::resizeWindow(Size pixels)
{
    View& shown = view();
    const Size before = shown.designSize();
    shown.setFrameSize(pixels);
    shown.refit();
    if (shown.designSize() != before)
        m_events.dispatch(kDesignSizeChangedEvent);
}

void Director::removeAllScenes()
{
    m_events.cancelTouches();
    m_posted.clear();
    m_fade.reset();
    m_stack.clear();
    showTopScene();
    m_overlay->removeAllChildren();
    releaseFrameObjects();
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    if (!scene)
        return;
    // A new request drops a fade under way, along with its scene if that has not arrived yet.
    m_fade.reset();
    if (fadeSeconds > 0 && m_running)
        m_fade = Fade{scene, fadeSeconds};
    else
        replaceTop(scene);
}

void Director::replaceTop(Scene* scene)
{
    popScene();
    pushScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (scene)
        m_stack.emplace_back(scene);
}

void Director::popScene()
{
    if (m_stack.empty())
        return;
    keepUntilFrameEnd(*m_stack.back());
    m_stack.pop_back();
}

void Director::dropSuspendedScenes()
{
    while (m_stack.size() > 1) {
        keepUntilFrameEnd(*m_stack.front());
        m_stack.erase(m_stack.begin());
    }
}

bool Director::isChangingScene() const
{
    // True for the whole fade, which keeps input out, while `step` looks at `next` so that the new
    // scene already moves as it brightens.
    return m_fade || m_running.get() != (m_stack.empty() ? nullptr : m_stack.back().get());
}

void Director::post(std::function<void()> task)
{
    m_posted.push_back(std::move(task));
}

void Director::step()
{
    if (m_stopped)
        return;
    ++m_frameCount;
    runPostedTasks();
    // What input has sent away gets no further frame in which to ask for yet another scene.
    const bool isLeaving = m_fade ? m_fade->next != nullptr : isChangingScene();
    if (!isLeaving)
        m_scheduler.advance(m_frameInterval, m_paused);
    advanceFade();
    showTopScene();
    releaseFrameObjects();
}

void Director::runPostedTasks()
{
    // The list is emptied first, so a task that posts another neither disturbs this loop nor runs
    // it before the next step.
    for (const auto& task : std::exchange(m_posted, {}))
        task();
}

void Director::advanceFade()
{
    if (!m_fade)
        return;
    m_fade->elapsed += m_frameInterval;
    if (m_fade->next && m_fade->elapsed >= m_fade->seconds / 2)
        replaceTop(std::exchange(m_fade->next, nullptr));
    if (m_fade->elapsed >= m_fade->seconds)
        m_fade.reset();
}

void Director::showTopScene()
{
    const RefPtr<Scene> top = m_stack.empty() ? nullptr : m_stack.back();
    // A scene pushed and popped again within one frame never enters the stage.
    if (top.get() == m_running.get())
        return;
    m_events.cancelTouches();
    if (m_running) {
        keepUntilFrameEnd(*m_running);
        m_running->onExit();
    }
    m_running = top;
    if (m_running)
        m_running->onEnter();
}

void Director::draw(Renderer& renderer)
{
    if (m_running)
        m_running->visit(renderer, {});
    if (m_fade) {
        // Rises from 0 to 1 at half time and falls again: for a fade of 1 second, 0.25 gives 0.5,
        // an alpha of 127.
        const float darkness = 1 - std::abs(2 * m_fade->elapsed / m_fade->seconds - 1);
        renderer.beginReaching(Edges::all());
        renderer.fillRect({}, {{}, visibleSize()}, kBlack.withAlpha(static_cast<std::uint8_t>(255 * darkness)));
        renderer.endReaching();
    }
    m_overlay->visit(renderer, {});
}

} // namespace engine
