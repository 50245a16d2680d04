#pragma once

#include "engine/app/Runtime.h"
#include "shell/host/Host.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodePath.h"
#include "tests/support/TempFolder.h"

#include <atomic>

namespace engine {
class Surface;
}

/// Wednesday 4 March 2026, noon. Sessions run in UTC.
inline constexpr std::int64_t kSessionEpoch = 1'772'625'600;
/// As a server port: every request fails at once.
inline constexpr int kNoServer = 0;

struct SessionOptions {
    /// A fresh one if empty.
    std::filesystem::path saveFolder = {};
    std::uint64_t seed = 1;
    /// The loopback port that gets the address server's requests. Without one the stand-in answers.
    std::optional<int> serverPort = {};
    /// Needed for `saveShot` and `draw`.
    bool graphics = false;
    engine::Size window = {1280, 720};
};

/// The real game, headless, on a simulated clock. The engine's services are there from the start, so the store can be
/// filled, or one class tried alone, before or without `launch`. What cannot be done throws `std::runtime_error`.
class GameSession : public LogCapture {
public:
    static constexpr float kPatienceSeconds = 30;

    explicit GameSession(SessionOptions options = {});
    ~GameSession();

    /// Lays a file over the game's own asset of that name.
    void overrideAsset(std::string_view name, std::string_view bytes);
    void setClock(std::int64_t epochSeconds);

    void launch();
    /// Ends the game. The save and the clock stay for the next `launch`.
    void quit();
    void restart();
    engine::Runtime& runtime() { return *m_runtime; }

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; false if the time runs out first.
    bool waitFor(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    /// The topmost visible match of a path (NodePath.h), or null.
    template <class T = engine::Node>
    T* find(std::string_view path)
    {
        const auto found = findVisible(path);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    engine::Node& until(std::string_view path);
    void untilGone(std::string_view path);
    /// Waits for the node like `until`.
    std::string textOf(std::string_view path);

    /// Waits for the node, and for a fade or a slide to end, then touches its centre.
    void tap(std::string_view path);
    void tapAt(engine::Vec2 location);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressKey(engine::Key key);
    void back() { pressKey(engine::Key::Back); }
    void type(std::string_view text);

    void saveShot(const std::filesystem::path& file);

    /// The effects played and the statistics events sent since the last launch; a test may clear them.
    std::vector<std::string>& soundsPlayed() { return m_sounds; }
    std::vector<int>& statistics() { return m_bridge.events; }
    /// The game has asked the shell to end it.
    bool hasFinished() const { return m_bridge.isFinished(); }

private:
    struct Bridge : shell::DesktopBridge {
        void addStatistics(int event) override { events.push_back(event); }
        std::vector<int> events;
    };

    void open(double epochSeconds);
    void tellServerTheTime();
    void waitForInput();

    SessionOptions m_options;
    TempFolder m_scratch;
    int m_launches = 0;
    bool m_launched = false;
    Bridge m_bridge;
    std::vector<std::string> m_sounds;
    std::atomic<std::int64_t> m_serverTime = kSessionEpoch;
    std::unique_ptr<server::LocalServer> m_standIn;
    std::unique_ptr<engine::Surface> m_surface;
    std::optional<engine::Runtime> m_runtime;
};
