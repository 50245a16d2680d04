/*
 * Runs the game in an SDL window. The constructor builds the parts in an order that matters; run
 * then alternates between events, the steps that FramePacer finds due, and one drawing. Events
 * pass through handle, which keeps the window's own keys and events and gives the rest to
 * deliverInput. While the director is stopped, the loop sleeps until an event comes.
 */
#include "shell/desktop/Desktop.h"

#include "shell/desktop/Controls.h"
#include "shell/desktop/FramePacer.h"

#include <thread>

using namespace engine;

namespace shell {
namespace {

constexpr Size kWindowSize{1280, 720};
constexpr const char* kIconFile = "icon.png";

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void requireAssets()
{
    std::error_code error;
    // For a missing folder is_empty returns false and sets the error, so both are tested.
    if (std::filesystem::is_empty(assetFolder(), error) || error)
        throw std::runtime_error("There are no assets in " + assetFolder().string() + "; ./run.sh builds them.");
}

FramePacer::Time now()
{
    return std::chrono::steady_clock::now();
}

} // namespace

std::filesystem::path saveFolder()
{
    const std::filesystem::path data = environmentPath("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks, and so is an unset one,
    // which arrives as an empty path.
    return (data.is_absolute() ? data : environmentPath("HOME") / ".local/share") / "tumbledash";
}

std::filesystem::path windowSettingsFile()
{
    return saveFolder() / "window.txt";
}

void tellOfSaveProblem()
{
    const auto problem = store().takeProblem();
    if (problem == Store::Problem::SetAside)
        showMessageBox("Your save could not be read, so a new one has been started. The old file is kept beside it.",
                       "Damaged save");
    else if (problem == Store::Problem::CannotWrite)
        showMessageBox("Your progress cannot be saved just now. Is the disk full? What was saved before is safe.",
                       "Cannot save");
}

Desktop::Desktop()
{
    requireAssets();
    // The window needs the application's context attributes, so the application is made first and
    // moved into the runtime afterwards.
    auto application = createApplication(&m_bridge);
    m_window = Surface::window(kTitle, kWindowSize, application->contextAttributes());
    if (const auto icon = Image::load(assetFolder() / kIconFile))
        m_window->setIcon(*icon);
    m_settings = WindowSettings::load(windowSettingsFile());
    m_window->setFullScreen(m_settings.fullScreen);
    m_runtime.emplace(
        RuntimeOptions{.assetRoots = {assetFolder()}, .saveFolder = saveFolder(), .sound = true, .graphics = true},
        std::move(application));
    director().setView(View(kTitle, m_window->pixelSize()));
    m_standIn = startStandIn();
    if (!m_runtime->launch())
        throw std::runtime_error("The game could not start.");
}

void Desktop::run()
{
    FramePacer pacer(now());
    SDL_Event event;
    while (!isOver()) {
        if (director().isStopped() && SDL_WaitEvent(&event)) {
            handle(event);
            // A fresh pacer forgets the time spent waiting, which would otherwise come due as a
            // burst of steps.
            pacer = FramePacer(now());
            continue;
        }
        std::this_thread::sleep_until(pacer.nextStep());
        while (SDL_PollEvent(&event))
            handle(event);
        // After a delay several steps may be due for one drawing. One of them can end the game,
        // hence the second test.
        for (int steps = pacer.takeDueSteps(now()); steps > 0 && !isOver(); --steps)
            m_runtime->frame();
        tellOfSaveProblem();
        draw();
    }
}

void Desktop::draw()
{
    m_runtime->draw();
    m_window->present();
}

void Desktop::handle(const SDL_Event& event)
{
    // Not every desktop gives a clicked window the focus.
    if (event.type == SDL_MOUSEBUTTONDOWN)
        m_runtime->enterForeground();

    // Quit and window events are taken even while the director is stopped, because run relies on
    // them to end or to resume.
    if (event.type == SDL_QUIT)
        m_closed = true;
    else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && handleWindowKey(event.key))
        return;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window);
    else if (!director().isStopped())
        deliverInput(event, m_window->pixelsPerPoint());
}

bool Desktop::handleWindowKey(const SDL_KeyboardEvent& event)
{
    if (isFullScreenKey(event)) {
        m_heldWindowKey = event.keysym.sym;
        m_settings.fullScreen = !m_window->isFullScreen();
        m_window->setFullScreen(m_settings.fullScreen);
        if (!m_settings.save(windowSettingsFile()))
            logError("The window's settings could not be kept for the next launch.");
        return true;
    }
    // Repeats and the release of the key that switched are swallowed too; otherwise letting go of
    // Enter after Alt+Enter would reach the game as Key::Enter. SDLK_UNKNOWN means that no key is
    // held, so an event with that code must not match.
    if (event.keysym.sym != m_heldWindowKey || m_heldWindowKey == SDLK_UNKNOWN)
        return false;
    if (event.type == SDL_KEYUP)
        m_heldWindowKey = SDLK_UNKNOWN;
    return true;
}

void Desktop::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_runtime->enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_runtime->enterForeground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        director().resizeWindow(m_window->pixelSize());
        // While stopped, run waits instead of drawing, so a resized or uncovered window is redrawn
        // here.
        if (director().isStopped())
            draw();
        break;
    }
}

} // namespace shell
