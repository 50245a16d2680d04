#include "engine/app/Runtime.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

Runtime::Runtime(const RuntimeOptions& options, std::unique_ptr<Application> application)
    : m_simulated(options.simulated),
      m_files(options.assetRoots, options.saveFolder),
      m_store(options.saveFolder.empty() ? Store() : Store(options.saveFolder)),
      m_audio(options.sound),
      m_application(std::move(application))
{
#if defined(__GLIBC__)
    // Pictures come and go in large blocks. By default the allocator would raise this bound to the largest block freed
    // so far and keep such blocks for reuse, and the process would stay as large as its busiest moment. Smaller blocks
    // stay in the heap, or each frame's vertices would cost fresh pages.
    constexpr int kOwnMappingFrom = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
    if (options.graphics)
        m_renderer.emplace();
}

// Scenes use the application's objects, and both use the services.
Runtime::~Runtime()
{
    m_textures.dropLoads();
    m_director.removeAllScenes();
    m_application.reset();
    releaseFrameObjects();
}

bool Runtime::launch()
{
    const bool started = m_application && m_application->launchFinished();
    m_store.commit();
    return started;
}

void Runtime::enterBackground()
{
    if (!m_application || std::exchange(m_inBackground, true))
        return;
    m_director.events().cancelTouches();
    m_application->enteredBackground();
    m_store.commit();
}

void Runtime::enterForeground()
{
    if (std::exchange(m_inBackground, false))
        m_application->willEnterForeground();
}

void Runtime::frame()
{
    if (m_simulated) {
        m_clock.advance(m_director.frameInterval());
        m_textures.waitForLoads();
        m_http.waitForRequests();
    }
    if (!m_director.isStopped()) {
        m_textures.poll();
        m_http.poll();
        m_director.step();
    }
    m_store.commit();
}

void Runtime::draw()
{
    if (!m_renderer || !m_director.hasView())
        return;
    m_renderer->beginFrame(m_director.view());
    m_director.draw(*m_renderer);
    m_renderer->endFrame();
}

} // namespace engine
