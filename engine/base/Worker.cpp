/*
 * Feeds one background thread from a queue guarded by m_mutex; the first job starts the thread.
 */
#include "engine/base/Worker.h"

namespace engine {

void Worker::enqueue(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    m_wake.notify_one();
}

void Worker::work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // The wait still returns true after a stop request if jobs remain, so the second test is what
    // drops them.
    while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked, so that enqueue need not wait for the job to end.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
