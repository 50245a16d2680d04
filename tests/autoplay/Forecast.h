#pragma once

#include "GamePlay/GamePlayScene.h"
#include "GamePlay/HitBoxes.h"

#include <bitset>

enum class Tap { None, Attack, Jump };

/// How much a plan may rely on.
enum class Nerve {
    /// Keeps clear of every hazard, and of edges and walls that it need not touch.
    Careful,
    /// Anything that does no harm.
    Daring,
    /// Anything that is not fatal at once.
    Desperate,
};

/// The runner at some frame ahead.
struct Outlook {
    int frame = 0;
    float scrolled = 0;
    Vec2 position;
    float vy = 0;
    float drift = 0;
    float speed = 0;
    int jumpCount = 0;
    int stepUpFrames = 0;
    int postRushFrames = 0;
    int framesUntilTap = 0;
    bool isStanding = false;
    bool isSlow = false;
    bool canWallJump = false;
    bool isHeld = false;
    /// Of `Forecast`'s things.
    std::bitset<64> gone;
};

/// What a player sees coming: a copy of the map's objects and the missiles, and the run's rules for moving among them.
/// It changes nothing in the run.
class Forecast {
public:
    /// At six taps a second.
    static constexpr int kFramesBetweenTaps = 10;

    explicit Forecast(const GamePlayScene& run);

    Outlook now(int framesUntilTap) const;
    /// Plays one frame. False if the tap is of no use or the frame ends badly.
    bool advance(Outlook& runner, Tap tap, Nerve nerve) const;
    bool isPastTheKnownMap(const Outlook& runner) const;

private:
    struct Thing {
        int tag;
        Rect box;
        /// Pixels a frame to the left, for a missile; the others move with the map.
        float speed = 0;
        /// Every pose of a deadly object.
        std::vector<TurnedShape> poses = {};
    };

    void look(Node& object);
    bool jump(Outlook& runner, Nerve nerve) const;
    bool move(Outlook& runner, Nerve nerve) const;
    void fall(Outlook& runner, const TileMap& segment, Cell cell) const;
    struct Meeting;
    bool meet(Outlook& runner, std::size_t index, bool attacking, Nerve nerve) const;
    bool meetMissile(const Meeting& meeting) const;
    bool meetDeadly(const Meeting& meeting) const;
    bool meetEnemy(const Meeting& meeting) const;
    bool meetBox(const Meeting& meeting) const;

    const GamePlayScene& m_run;
    std::vector<Thing> m_things;
    // From the runner's position.
    Rect m_head, m_body, m_feet, m_front;
    int m_jumps;
};
