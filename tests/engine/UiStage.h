#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {

/// A runtime with the game's fonts, an empty scene, and a finger. A test fails if it leaves something missing unseen.
class UiStage : public testing::Test {
protected:
    explicit UiStage(bool graphics = false)
        : m_runtime({.assetRoots = {m_folder.path(), builtAssets()}, .graphics = graphics})
    {
        director().setView(View("test", {1280, 720}));
        director().replaceScene(Scene::create());
        frames(1);
    }
    ~UiStage() override { EXPECT_THAT(m_log.takeMissing(), testing::IsEmpty()); }

    static std::filesystem::path builtAssets()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    }
    static void addPicture(std::string_view name, int width, int height, Color color = kWhite)
    {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.set(x, y, color);
        }
        spriteFrames().add(name, SpriteFrame::create(Texture::create(image), {0, 0, width, height}));
    }
    /// Puts a layout with that content on stage.
    Layout& show(std::string_view json)
    {
        const std::string file = "layout" + std::to_string(++m_layouts) + ".csb";
        m_folder.write(file, json);
        return *scene().addChild(Layout::load(file));
    }

    static Scene& scene() { return *runningScene(); }
    static EventDispatcher& events() { return director().events(); }
    void frames(int count)
    {
        while (count-- > 0)
            m_runtime.frame();
    }
    static void tap(Vec2 location)
    {
        events().touchBegan(0, location);
        events().touchEnded(0, location);
    }
    /// Takes ten frames, and rests for as many more as asked before letting go.
    void drag(Vec2 from, Vec2 to, int restingFrames = 0)
    {
        events().touchBegan(0, from);
        for (float step = 1; step <= 10; ++step) {
            events().touchMoved(0, mix(from, to, step / 10));
            frames(1);
        }
        frames(restingFrames);
        events().touchEnded(0, to);
    }

    LogCapture m_log;
    TempFolder m_folder;
    Runtime m_runtime;
    int m_layouts = 0;
};

} // namespace engine
