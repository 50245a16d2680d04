#pragma once

#include "Course.h"
#include "GameData/PlayerData.h"
#include "GamePlay/GamePlayScene.h"
#include "tests/support/GameTest.h"

enum class RunKind { Level, Endless, Guide };

struct RunSetup {
    RunKind kind = RunKind::Level;
    int role = 0;
    int ride = -1;
    std::string pet = {};
    bool companion = false;
    /// Trigger distances and heights.
    std::vector<std::pair<int, int>> missiles = {{100'000, 600}};
    RunGoalKind goal = RunGoalKind::EndMarker;
    int target = 100;
    int runway = 0;
    /// Of the chapter's sections, which are all alike.
    int section = 0;
    int sections = 1;
    /// By default that of the kind of run.
    std::optional<int> mode = {};
    /// What the bonus scene plays.
    Course sky = Course(60).coins(20, 29).object("gameOver", 40);
};

/// Plays runs on fixture maps. The only chapter has one section.
class RunTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr float kGround = Course::kGround;
    static constexpr std::string_view kCarryOn = "PauseFloor>btnReturn";
    static constexpr std::string_view kRestart = "PauseFloor>btnRestart";
    static constexpr std::string_view kGiveUp = "PauseFloor>btnOver";

    /// Begins a run over the course, after which the ground is level for ever, and waits for the runner to land.
    void start(const Course& course = Course(), const RunSetup& setup = {});

    static GamePlayScene& run() { return *GamePlayScene::current(); }
    static PlayerSprite& runner() { return *run().m_pPlayer; }
    static PlayerData& record() { return *PlayerData::getInstance(); }
    /// How many children of the run layer carry the tag.
    static int countTagged(int tag);
    /// The first visible map object with the tag, or null.
    static Node* object(int tag);

    /// Steps until the runner is over that column of the first segment.
    void runTo(float column);
    /// Each takes one frame.
    void jump() { touch({900, 300}); }
    void attack() { touch({300, 300}); }
    void touch(Vec2 location);
    void land();
    /// Takes the runner's health and waits for the death board.
    void die();
    void enterBonusScene();
    int timesPlayed(std::string_view sound) { return static_cast<int>(std::ranges::count(soundsPlayed(), sound)); }

private:
    void writeTables(const Course& course, const RunSetup& setup);

    int m_runs = 0;
};
