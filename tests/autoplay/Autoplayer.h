#pragma once

#include "tests/autoplay/Forecast.h"

#include <deque>

class GameSession;

/// Plays the running scene as a person could: by touches alone, at most six a second, looking ahead at the map.
class Autoplayer {
public:
    /// Waits for a run to begin if need be, and plays until it is over. False if the time runs out first.
    bool playOut(GameSession& game, float seconds);
    /// Call before every frame. Does nothing outside a run.
    void play();
    /// The run has been won, lost or left.
    static bool isRunOver();

    /// From now on, also finds out how exactly its jumps had to be timed, up to `frames`.
    void measureJumpWindows(int frames) { m_narrowestWindow = m_measuredWindow = frames; }
    /// In frames: the fewest in a row in which a needed jump from the ground could have been made.
    int narrowestWindow() const { return m_narrowestWindow; }
    /// The run's distance at that jump.
    float narrowestWindowDistance() const { return m_narrowestWindowDistance; }

private:
    struct Step {
        Tap tap;
        /// Before the tap.
        Outlook expected;
    };

    void followGuide(const GamePlayScene& run);
    bool isPlanStale(const GamePlayScene& run) const;
    void plan(const GamePlayScene& run);
    void measure(const GamePlayScene& run);
    void touch(Tap tap);

    std::deque<Step> m_plan;
    int m_planAge = 0;
    std::size_t m_missilesPlannedFor = 0;
    int m_framesUntilTap = 0;

    int m_measuredWindow = 0;
    int m_window = 0;
    int m_narrowestWindow = 0;
    float m_narrowestWindowDistance = 0;
};
