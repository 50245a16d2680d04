#pragma once

#include "engine/Engine.h"
#include "engine/app/Application.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct RuntimeOptions {
    /// Earlier ones win.
    std::vector<std::filesystem::path> assetRoots = {};
    /// Holds the save and whatever else the game writes. Without one the store lives in memory.
    std::filesystem::path saveFolder = {};
    bool sound = false;
    /// Needs a `Surface` that outlives the runtime. Without it everything works but drawing.
    bool graphics = false;
    /// Each frame waits for the loads and requests under way and moves a set clock on, so a run can be repeated.
    bool simulated = false;
};

/// Owns the engine's services and the application that uses them.
class Runtime {
public:
    /// Throws `SaveInUse`.
    explicit Runtime(const RuntimeOptions& options, std::unique_ptr<Application> application = nullptr);
    ~Runtime();

    /// Returns whether the application started.
    bool launch();
    void enterBackground();
    void enterForeground();

    /// Delivers finished loads and requests, steps the director and commits the store.
    void frame();
    void draw();

private:
    bool m_simulated;
    bool m_inBackground = false;

    // Each may use those above it until its own end.
    Clock m_clock;
    Random m_random;
    Files m_files;
    Store m_store;
    Audio m_audio;
    std::optional<Renderer> m_renderer;
    ShaderCache m_shaders;
    TextureCache m_textures;
    SpriteFrameCache m_spriteFrames;
    FontCache m_fonts;
    LayoutCache m_layouts;
    MapFileCache m_maps;
    Director m_director;
    HttpClient m_http;
    std::unique_ptr<Application> m_application;
};

} // namespace engine
