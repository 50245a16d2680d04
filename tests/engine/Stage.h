#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace engine {

/// A director with one empty scene on stage, and nothing else of the runtime.
class Stage : public testing::Test {
protected:
    Stage()
    {
        m_director.setView(View("test", {1280, 720}));
        m_director.replaceScene(Scene::create());
        m_director.step();
    }

    Scene& scene() { return *runningScene(); }
    Node& addNode(int zOrder = 0) { return *scene().addChild(Node::create(), zOrder); }
    void frames(int count)
    {
        while (count-- > 0)
            m_director.step();
    }
    void tap(Vec2 location = {})
    {
        m_director.events().touchBegan(0, location);
        m_director.events().touchEnded(0, location);
    }
    /// A callback that adds a letter to `m_trace`.
    auto note(char letter)
    {
        return [this, letter](auto&&...) { m_trace += letter; };
    }
    Action noting(char letter) { return call(std::function<void()>(note(letter))); }

    std::string m_trace;
    Director m_director;
};

} // namespace engine
