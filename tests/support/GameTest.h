#pragma once

#include "Prelude.h"
#include "Scene/Common/Screen.h"
#include "tests/support/GameSession.h"

#include <gmock/gmock.h>

/// A session with a fresh save and, unless other options are given, no server. The test fails if an asset or a layout
/// child was missing; one that expects this calls `takeMissing`.
class GameTest : public testing::Test, public GameSession {
protected:
    explicit GameTest(SessionOptions options = {.serverPort = kNoServer}) : GameSession(std::move(options)) {}
    ~GameTest() override { EXPECT_THAT(takeMissing(), testing::IsEmpty()); }

    /// Shows the node alone in a new scene.
    template <class T>
    T& show(T* node)
    {
        Scene* scene = Scene::create();
        scene->addChild(node);
        director().replaceScene(scene);
        step();
        return *node;
    }

    /// Shows a menu screen alone at the menus' size, once its opening motion of `settleSeconds` is over, with no
    /// statistics sent so far.
    template <class Screen>
    Screen& openAlone(float settleSeconds)
    {
        useMenuResolution();
        Screen& screen = show(Screen::create());
        wait(settleSeconds);
        statistics().clear();
        return screen;
    }
};
