/*
 * Predicts the run frame by frame on a copy of the runner's state. The constructor records the
 * runner's hit boxes, the flying missiles and the map objects as they are now; `now` gives the
 * matching first state. `advance` then applies the tap, moves the runner over the tiles and lets
 * it meet each thing not yet gone, in that order, and stops at the first result that the nerve
 * forbids. The recorded things stay where they were, and all change is held in the `Outlook`, so
 * many futures can be tried from one `Forecast`.
 */
#include "tests/autoplay/Forecast.h"

namespace {

constexpr float kSafetyMargin = 6;

Rect shifted(Rect box, Vec2 by)
{
    return {box.origin() + by, box.size()};
}

// A negative amount shrinks the box, which is how a careful attack is made to reach well into its
// target.
Rect grown(Rect box, float by)
{
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// An empty cell has tile id 0 and gives no value, just as a tile without the property does.
std::optional<int> rootY(const TileMap& segment, std::string_view layer, Cell cell)
{
    const int id = GamePlayScene::getGIDByTMXLayerName(segment, layer, cell);
    return id == 0 ? std::nullopt : segment.tileProperty(id, "rootY");
}

/// A disc turns a twelfth of a circle each frame, too fast to slip past.
std::vector<TurnedShape> posesOf(const Node& object)
{
    if (object.tag() != RunTag::SpinningDisc)
        return {TurnedShape::of(object)};
    // The twin is turned in place of the real disc. It has no parent, so it needs the world
    // position.
    Node* twin = Node::create();
    twin->setSize(object.size());
    twin->setAnchor(object.anchor());
    twin->setPosition(object.parent()->toWorld(object.position()));
    std::vector<TurnedShape> poses;
    // Twelve poses, at 0 to 330 degrees from the present angle; touching one of them counts,
    // whatever the disc's angle in that frame.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        twin->setRotation(object.rotation() + degrees);
        poses.push_back(TurnedShape::of(*twin));
    }
    return poses;
}

} // namespace

// Role index 1 gives 2 jumps and 3 gives 4; an index outside 1 to 3 is taken as the nearer end.
Forecast::Forecast(const GamePlayScene& run) : m_run(run), m_jumps(std::clamp(runRoleIndex(), 1, 3) + 1)
{
    const PlayerSprite& runner = *run.m_pPlayer;
    const auto boxOf = [&](const Node* box) {
        // Moves the box's origin from the sprite's corner to its anchor. With a width of 100, an
        // anchor of 0.5 and a scale of 2, a box at x 30 comes out at (30 - 50) * 2 = -40.
        const Vec2 pivot{runner.anchor().x * runner.width(), runner.anchor().y * runner.height()};
        return Rect{(box->position() - pivot) * runner.scale(), box->size()};
    };
    m_head = boxOf(runner.m_pHeadRect);
    m_body = boxOf(runner.m_pBodyRect);
    m_feet = boxOf(runner.m_pFootRect);
    m_front = boxOf(runner.m_pFrontRect);

    for (const Node* missile : run.m_vecMissiles) {
        // A missile moves at 16/7 of the run's speed, so at speed 7 it covers 16 pixels a frame.
        if (missile->hasAction(ActionTag::MissileFlight))
            m_things.push_back({RunTag::Missile,
                                {missile->position() + Vec2{-67, -42}, GamePlayScene::kMissileBox},
                                run.m_fSpeed * 16 / 7});
    }
    for (TileMap* segment : run.m_pMapArray) {
        for (Node* object : segment->children())
            look(*object);
    }
}

void Forecast::look(Node& object)
{
    const int tag = object.tag();
    const bool matters =
        RunTag::isEnemy(tag) || RunTag::isDeadly(tag) || (tag >= RunTag::BluePlate && tag <= RunTag::SpringPlate);
    // `gone` has one bit for each thing, so objects are left out once the list is 64 long.
    if (!matters || !object.isVisible() || objectRect(object).right() < -200 ||
        m_things.size() == Outlook{}.gone.size())
        return;
    m_things.push_back(
        {tag, objectRect(object), 0, RunTag::isDeadly(tag) ? posesOf(object) : std::vector<TurnedShape>{}});
}

Outlook Forecast::now(int framesUntilTap) const
{
    const PlayerSprite& runner = *m_run.m_pPlayer;
    // Frame, scroll and `gone` start at zero, which matches the boxes recorded by the constructor;
    // use both from the same moment.
    return {.position = runner.position(),
            .vy = runner.m_fVy,
            .drift = m_run.m_fPlayerMoveX,
            .speed = m_run.m_fSpeed,
            .jumpCount = runner.m_nJumpCount,
            .stepUpFrames = m_run.m_nStepUpFrames,
            .postRushFrames = m_run.m_nPostRushFrames,
            .framesUntilTap = framesUntilTap,
            .isStanding = runner.m_fVy == 0 && runner.isOnGround(),
            .isSlow = m_run.m_bSlowMove,
            .canWallJump = m_run.m_bWallJump,
            .isHeld = m_run.m_bObjBlocked};
}

bool Forecast::isPastTheKnownMap(const Outlook& runner) const
{
    // Two tiles early, so that the plan does not lean on ground that is yet to be loaded.
    return m_run.m_pMapArray.empty() ||
           runner.position.x + runner.scrolled + 2 * kTileSize >= m_run.m_pMapArray.back()->boundingBox().right();
}

// The runner is changed even when the result is false, so a caller that may want to go back must
// pass a copy.
bool Forecast::advance(Outlook& runner, Tap tap, Nerve nerve) const
{
    if (tap != Tap::None) {
        if (runner.framesUntilTap > 0 || (tap == Tap::Jump && !jump(runner, nerve)))
            return false;
        // Set before the countdown below, so it stands at 9 after this frame and a tap is possible
        // again ten frames after this one.
        runner.framesUntilTap = kFramesBetweenTaps;
    }
    runner.framesUntilTap = std::max(runner.framesUntilTap - 1, 0);
    ++runner.frame;
    if (!move(runner, nerve))
        return false;

    const auto goneBefore = runner.gone;
    for (std::size_t index = 0; index < m_things.size(); ++index) {
        if (!runner.gone[index] && !meet(runner, index, tap == Tap::Attack, nerve))
            return false;
    }
    // An attack must make something disappear in its own frame; otherwise the search would spend
    // taps on thin air.
    return tap != Tap::Attack || runner.gone != goneBefore;
}

bool Forecast::jump(Outlook& runner, Nerve nerve) const
{
    const bool hasRunOffAnEdge = runner.jumpCount == 0 && !runner.isStanding;
    if (runner.position.y < 60 || (nerve == Nerve::Careful && (hasRunOffAnEdge || runner.position.y < 100)))
        return false;
    // The count is raised before the test, so with `m_jumps` at 2 the second jump passes and the
    // third fails, unless it pushes off from a wall or a box.
    ++runner.jumpCount;
    const bool pushesOff = std::exchange(runner.canWallJump, false) || std::exchange(runner.isHeld, false);
    runner.vy = GamePlayScene::kJumpSpeed;
    return pushesOff || (runner.jumpCount >= 1 && runner.jumpCount <= m_jumps);
}

bool Forecast::move(Outlook& runner, Nerve nerve) const
{
    // Extra speed wears off by 0.3 a frame: from 8 with a map speed of 7 it goes 7.7, 7.4, 7.1, 7.
    runner.speed = std::max(runner.speed - 0.3f, runner.isSlow ? 4.0f : m_run.m_nMapMoveSpeed);
    runner.scrolled += runner.speed;
    runner.postRushFrames = std::max(runner.postRushFrames - 1, 0);

    const int x = static_cast<int>(runner.position.x);
    // Finds the first segment whose right edge, after scrolling, is still ahead of the runner;
    // this relies on the segments being in order from left to right.
    const auto under = std::ranges::find_if(m_run.m_pMapArray, [&](const TileMap* segment) {
        return x < segment->x() - runner.scrolled + segment->width();
    });
    if (under == m_run.m_pMapArray.end())
        return true;
    const TileMap& segment = **under;
    Cell cell = GamePlayScene::getPoint(x, static_cast<int>(runner.position.y),
                                        static_cast<int>(segment.x() - runner.scrolled), 0);
    // Row 1 is the least allowed because `fall` also looks one row higher.
    cell = {std::min(cell.column, segment.columns() - 1), std::max(cell.row, 1)};
    // The wall checks below use the cell from before the fall.
    fall(runner, segment, cell);

    const auto isWall = [&](std::string_view layer) { return rootY(segment, layer, cell) == kWall; };
    const bool isAtPlainWall = isWall(MapLayer::Obstacle) || isWall(MapLayer::Ground) || isWall(MapLayer::TreadBox);
    const bool isAtHighWall = !isAtPlainWall && isWall(MapLayer::HighWall);
    // Stays set after the wall is passed, until a jump uses it up.
    runner.canWallJump |= isAtHighWall;
    // A blocked runner is carried left with the map. Once free and left of its home position it
    // gains 0.03 more each frame, from zero: after a drift of -7 come 0.03 and 0.06.
    if (isAtPlainWall || isAtHighWall || runner.isHeld)
        runner.drift = -runner.speed;
    else
        runner.drift = runner.position.x <= GamePlayScene::kHomeLeft
                           ? std::max(runner.drift, 0.0f) + (runner.isSlow ? 0.01f : 0.03f)
                           : 0;
    runner.position.x += runner.drift;

    // A careful plan also refuses plain walls, being held, and coming near the bottom or the left
    // edge; the other nerves give up only when the runner is nearly out of view.
    if (nerve == Nerve::Careful)
        return !isAtPlainWall && !runner.isHeld && runner.position.y > 60 &&
               (runner.drift >= 0 || runner.position.x > 40);
    return runner.position.x > -40 && runner.position.y > 0;
}

void Forecast::fall(Outlook& runner, const TileMap& segment, Cell cell) const
{
    // Climbs a step without falling: at speed 4 each of the 4 frames adds 16 / 4 = 4 pixels, 16 in
    // all.
    if (runner.stepUpFrames > 0) {
        --runner.stepUpFrames;
        runner.position.y += 16 / runner.speed;
        return;
    }
    const int nextY = static_cast<int>(std::trunc(runner.position.y) + runner.vy - 1);
    const auto landsOn = [&](std::string_view layer, Cell where, bool isGround, bool isStep = false) {
        // A cell without a surface is treated like a wall, which cannot be landed on. Two rows
        // above the last, a `rootY` of 10 puts the top at 2 * kTileSize + 10.
        const int surface = rootY(segment, layer, where).value_or(kWall);
        const int top = (kLastRow - where.row) * kTileSize + surface;
        if (surface == kWall || nextY > top)
            return false;
        runner.vy = 0;
        // Ground gives the jumps back; the top of an obstacle or a high wall does not.
        runner.jumpCount = isGround ? 0 : runner.jumpCount;
        if (isStep) {
            runner.isSlow = true;
            runner.stepUpFrames = 4;
            runner.speed = 4;
        } else {
            runner.position.y = static_cast<float>(top);
        }
        return true;
    };
    const TileLayer* bridges = segment.layer(MapLayer::Bridge);
    // The slow pace ends as soon as the runner is no longer rising, but the early return above
    // keeps it through a step.
    runner.isSlow &= runner.vy > 0;
    // `landsOn` changes the runner when it succeeds, so the order decides: the first surface that
    // holds wins and the rest are not tried. A rising runner passes through them all.
    runner.isStanding =
        runner.vy <= 0 &&
        (landsOn(MapLayer::Obstacle, cell, false) || landsOn(MapLayer::HighWall, cell, false) ||
         landsOn(MapLayer::HighWall, {std::max(cell.column - 1, 0), cell.row - 1}, false) ||
         landsOn(MapLayer::Ground, cell, true) ||
         landsOn(MapLayer::Ground, {std::min(cell.column + 1, segment.columns() - 1), cell.row - 1}, true, true) ||
         (bridges && (bridges->isVisible() || runner.postRushFrames > 0) && landsOn(MapLayer::Bridge, cell, true)) ||
         landsOn(MapLayer::Platform, cell, true));
    if (!runner.isStanding)
        runner.position.y += runner.vy--;
}

/// One of `Forecast`'s things as the runner meets it in one frame.
struct Forecast::Meeting {
    Outlook& runner;
    const Thing& thing;
    std::size_t index;
    /// The runner is moved among the things, rather than each of them past the runner.
    Vec2 place;
    bool attacking;
    Nerve nerve;
    float margin;

    bool touches(const Rect& box, float slack = 0) const
    {
        return grown(shifted(box, place), slack).intersects(thing.box);
    }
    // The result is true in every case, so a meeting can end with it to say that the frame went
    // well.
    bool remove() const { return runner.gone.set(index), true; }
    bool isOnGround() const { return runner.jumpCount == 0; }
    bool comesDownOn(const Forecast& forecast) const
    {
        return runner.vy < 0 && touches(forecast.m_body) && touches(forecast.m_feet) && !touches(forecast.m_front);
    }
};

bool Forecast::meet(Outlook& runner, std::size_t index, bool attacking, Nerve nerve) const
{
    const Thing& thing = m_things[index];
    // Five frames on, a missile at 16 pixels a frame is met by placing the runner 80 pixels
    // further right.
    const Vec2 place = runner.position + Vec2{thing.speed > 0 ? thing.speed * runner.frame : runner.scrolled, 0};
    if (std::abs(place.x - thing.box.center().x) > 500)
        return true;
    // The margin widens dangers and narrows the reach of attacks, so both err on the careful side.
    const Meeting meeting{runner, thing, index, place, attacking, nerve, nerve == Nerve::Careful ? kSafetyMargin : 0};
    if (thing.tag == RunTag::Missile)
        return meetMissile(meeting);
    if (RunTag::isDeadly(thing.tag))
        return meetDeadly(meeting);
    if (thing.tag == RunTag::Obstacle)
        return nerve == Nerve::Desperate || !meeting.isOnGround() || runner.postRushFrames > 0 ||
               !(meeting.touches(m_front, meeting.margin) || meeting.touches(m_feet, meeting.margin));
    if (RunTag::isEnemy(thing.tag))
        return meetEnemy(meeting);
    return meetBox(meeting);
}

bool Forecast::meetMissile(const Meeting& meeting) const
{
    if (meeting.attacking && meeting.touches({-27, -40, 200, 160}, -meeting.margin))
        return meeting.remove();
    return !meeting.touches({-50, 0, 100, 80}, meeting.margin);
}

bool Forecast::meetDeadly(const Meeting& meeting) const
{
    const Thing& thing = meeting.thing;
    // The pose is taken by value, so growing it leaves the recorded one alone. No nerve accepts
    // such a touch; a careful one merely keeps further off.
    return meeting.runner.postRushFrames > 0 || std::ranges::none_of(thing.poses, [&](TurnedShape pose) {
               pose.originRect = grown(pose.originRect, meeting.margin);
               if (thing.tag == RunTag::SpinningDisc)
                   return pose.touchesMiddleOf(shifted(m_body, meeting.place));
               // The wide check of the body comes first and spares the turned shapes that are far
               // away.
               return meeting.touches(m_body, 200) && (shifted(m_front, meeting.place).intersects(pose.originRect) ||
                                                       shifted(m_feet, meeting.place).intersects(pose.originRect));
           });
}

bool Forecast::meetEnemy(const Meeting& meeting) const
{
    const bool isOnGround = meeting.isOnGround();
    // The attack reaches 140 pixels beyond the body and works on enemies only from the ground.
    if (meeting.attacking && isOnGround &&
        meeting.touches({m_body.origin(), {m_body.width + 140, m_body.height}}, -meeting.margin))
        return meeting.remove();
    // Landing on an enemy removes it and counts as the first jump, so a runner with 2 jumps has
    // one left in the air.
    if (meeting.comesDownOn(*this) && !meeting.attacking) {
        meeting.runner.vy = GamePlayScene::kStompSpeed;
        meeting.runner.jumpCount = 1;
        return meeting.remove();
    }
    return meeting.nerve == Nerve::Desperate || !isOnGround || !meeting.touches(m_front, meeting.margin);
}

/// A plate, a crate or a spring.
bool Forecast::meetBox(const Meeting& meeting) const
{
    Outlook& runner = meeting.runner;
    const bool isSpring = meeting.thing.tag == RunTag::SpringPlate;
    if (!meeting.touches(m_body))
        return true;
    if (isSpring && !meeting.isOnGround() && meeting.touches(m_feet)) {
        runner.speed = GamePlayScene::kSpringSpeed;
        runner.vy = GamePlayScene::kJumpSpeed;
        return meeting.remove();
    }
    if (meeting.touches(m_front)) {
        // Being held does no harm here, but `move` then carries the runner left until a jump frees
        // it.
        runner.isHeld |= meeting.isOnGround();
    } else if (!isSpring && (meeting.touches(m_head) || meeting.comesDownOn(*this))) {
        // A blow to the head sends the runner down at 10 or faster: 5 becomes -10, while -12
        // stays. Coming down on top bounces it up instead.
        runner.vy = meeting.touches(m_head) ? std::min(runner.vy, -10.0f) : GamePlayScene::kJumpSpeed;
        return meeting.remove();
    }
    return true;
}
