/*
 * Plays whole runs through the RunTest harness and checks what the player sees: the rival's score
 * and banner, the goal stamp, the pet's pictures, and where the things at the screen's edges
 * stand. A test starts a run, steps or waits for game time, then finds nodes by path and compares
 * their text, boxes or pictures. The tests of a changed window shape need no fixed coordinates for
 * the controls: a run begun at the target shape gives the places that a reshaped run must match.
 * Account, store and props outlive a single start, so the order of runs within a test matters.
 */
#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "RunTest.h"
#include "User/CharAttr.h"

#include <set>

namespace {

constexpr std::string_view kRivalName = "MyScoreTipSp>sp_battle_sp>enemy_tx";
constexpr std::string_view kRivalScore = "MyScoreTipSp>sp_battle_sp>node_enemy_score";
constexpr std::string_view kOwnScore = "MyScoreTipSp>sp_battle_sp>node_my_score";
constexpr std::string_view kBanner = "pic_ok_battle.png";
constexpr std::string_view kStamp = "taskBoardInGame.png>taskTypeDone.png";

class RunScreen : public RunTest {
protected:
    /// And lets the screen show it.
    bool scoreReaches(float score)
    {
        // The result is taken before the extra wait. It therefore says only whether the score came
        // within the limit, while the wait gives the labels time to follow it.
        const bool isReached = waitFor([=] { return runner().m_fRunScore >= score; }, 10);
        wait(0.1f);
        return isReached;
    }
};

TEST_F(RunScreen, LadderAndVersusRunsShowTheRivalAndBannerOnlyTheFirstOvertake)
{
    start(); // The online account comes with the launch.
    CharAttr& account = *CharAttr::getInstance();
    // Both rivals have the same 25 points but stand in different records under different names, so
    // a mode that reads the wrong record is caught by the name.
    account.m_EnemyTTUserData.szNickName = "Ladder Lou";
    account.m_EnemyTTUserData.nTTMaxScore = 25;
    account.m_EnemyDuizhanUserData.szNickName = "Versus Vi";
    account.m_EnemyDuizhanUserData.nMaxScore = 25;
    // An empty rival marks a mode that must show neither the score tip nor the banner.
    const struct {
        int mode;
        std::string_view rival;
    } cases[] = {{GameMode::Ladder, "Ladder Lou"},
                 {GameMode::VersusRoom1, "Versus Vi"},
                 {GameMode::VersusRoom4, "Versus Vi"},
                 {GameMode::Endless, ""},
                 {GameMode::GoldTrack, ""}};
    // Ten copper coins make 30 points, past the rival's 25; ten more pass nothing new.
    const Course course = Course().coins(60, 69).coins(90, 99);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        start(course, {.kind = RunKind::Endless, .mode = c.mode});
        wait(1);
        // Without a rival the tip is not even created, and the same 30 points that raise the
        // banner in the other modes raise none here.
        if (c.rival.empty()) {
            EXPECT_EQ(runningScene()->childByName("MyScoreTipSp"), nullptr);
            ASSERT_TRUE(scoreReaches(30));
            EXPECT_EQ(find(kBanner), nullptr);
            continue;
        }
        // One second into the run no coin has been taken yet, so the runner's own score is still 0
        // while the rival's name and score are already there.
        EXPECT_EQ(textOf(kRivalName), c.rival);
        EXPECT_EQ(textOf(kRivalScore), "25");
        EXPECT_EQ(textOf(kOwnScore), "0");
        EXPECT_EQ(find(kBanner), nullptr);

        ASSERT_TRUE(scoreReaches(30));
        EXPECT_EQ(textOf(kOwnScore), "30");
        const Node& banner = until(kBanner);
        EXPECT_EQ(banner.parent(), runningScene());
        // The first banner has to be gone before the second group of coins. Otherwise the last
        // check of this loop could find the old banner and take it for a new one.
        untilGone(kBanner);
        // Three points a coin: the second ten bring the score from 30 to 60. The rival's 25 was
        // passed long before, so no banner may come.
        ASSERT_TRUE(scoreReaches(60));
        EXPECT_EQ(textOf(kOwnScore), "60");
        EXPECT_EQ(find(kBanner), nullptr);
    }
}

TEST_F(RunScreen, AWinStampsTheGoalAndRaisesTheSectionReachedButNeverLowersIt)
{
    // The order matters, because the stored index carries over from run to run. Section 0 gives 1
    // and section 2 gives 3; section 1 alone would give 2, but the 3 already reached stays.
    const struct {
        int section;
        int taskIndexAfter;
    } cases[] = {{0, 1}, {2, 3}, {1, 3}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        start(Course(), {.section = c.section, .sections = 3});
        EXPECT_EQ(find(kStamp), nullptr);
        // Reached in the air, the goal is stamped at once, and won only on the ground.
        jump();
        // With a target of 1 the next step counts the goal as reached while the runner is still in
        // the air from jump().
        run().m_nGoalTarget = 1;
        step();
        ASSERT_NE(find(kStamp), nullptr);
        EXPECT_FALSE(run().m_bWin);
        // This reference is kept through the landing and compared with a fresh search at the end,
        // which proves that the win puts no second stamp in place of the first.
        const Sprite& stamp = *find<Sprite>(kStamp);
        EXPECT_EQ(stamp.position(), until(RoleConfig::getRoleName(0)).position());
        // With this anchor the stamp hangs to the right of and below its position, which is that
        // of the role's name picture.
        EXPECT_EQ(stamp.anchor(), Vec2(0, 1));
        // The stamp comes in at more than four times its size and has shrunk to normal 0.3 s
        // later.
        EXPECT_GT(stamp.scale(), 4);
        wait(0.3f);
        EXPECT_FLOAT_EQ(stamp.scale(), 1);
        land();
        step();
        EXPECT_TRUE(run().m_bWin);
        EXPECT_EQ(&stamp, find(kStamp));
        EXPECT_EQ(store().getInt(StoreKey::TaskIndex, 1), c.taskIndexAfter);
    }
}

TEST_F(RunScreen, APetOfTheFirstKindRunsInTheRunnersPetFrames)
{
    start(Course(), {.pet = "0_1"});
    std::vector<const Sprite*> pets;
    for (Node* node : run().children()) {
        // The pet has no name to search by here, so it is recognised by the running action on it.
        // Exactly one child of the run may carry that action.
        if (node->hasAction(ActionTag::PetRun))
            pets.push_back(dynamic_cast<const Sprite*>(node));
    }
    ASSERT_EQ(pets.size(), 1u);
    const Sprite& pet = *pets.front();
    std::set<std::string> shown;
    // Sixty steps are enough to go through the whole animation. A set ignores order and repeats,
    // yet the comparison fails both for a frame that is never shown and for one of another pet.
    for (int frame = 0; frame < 60; ++frame, step()) {
        if (const SpriteFrame* picture = pet.frame())
            shown.insert(picture->name());
    }
    EXPECT_EQ(shown, std::set<std::string>(
                         {"petRun1.png", "petRun2.png", "petRun3.png", "petRun4.png", "petRun5.png", "petRun6.png"}));
}

/// Where each thing that stands by the screen's edges is, for a run begun at one shape or reshaped to it.
class ReshapedRun : public RunTest {
protected:
    // World boxes, so that things with different parents and scales can be compared between two
    // runs.
    struct Places {
        float offsetX;
        Rect jumpButton, pauseButton, propIcon, propOffer, exitDialog, pauseWindow, deathBoard;
        Rect pausePicture, deathPicture;
    };

    /// Plays a run that begins at the first shape and, at each stop, is reshaped to the last one: running, paused,
    /// and on the death board.
    Places play(Size first, Size last)
    {
        Places places{};
        // The stop before leaves the window at the last shape, so each reshape first goes back to
        // the first one. When both are the same, the window keeps its shape and the run serves as
        // the standard.
        const auto reshape = [&] {
            director().resizeWindow(first);
            step();
            director().resizeWindow(last);
            step(3);
        };
        PropManage::getInstance()->addProp(PropId::Shield, 1);
        // Brings the count to exactly one, whatever earlier plays left: with 3 in hand it adds -2,
        // with none it adds 1.
        PropManage::getInstance()->addProp(PropId::Rush, 1 - PropManage::getInstance()->getPropNum(PropId::Rush));
        director().resizeWindow(first);
        start();
        // The offer has to be on screen before back() opens the quit dialog, as both are measured
        // after the same reshape.
        until("relivebg.png");
        back();
        reshape();
        places.offsetX = store().getFloat(StoreKey::OffsetX);
        places.jumpButton = until("jumpMenu.png").worldBox();
        places.pauseButton = until("pause.png").worldBox();
        places.propIcon = GamePlayMenuLayer::current()->propIcon(PropId::Shield)->worldBox();
        places.propOffer = until("relivebg.png").worldBox();
        places.exitDialog = until("ExitFloorLayer").worldBox();
        // The dialog must close first, so that the pause button can be tapped in a running game.
        tap("ExitFloorLayer>btnReturn");
        tap("pause.png");
        reshape();
        places.pauseWindow = until(kCarryOn).worldBox();
        places.pausePicture = until("visitPng").worldBox();
        tap(kCarryOn);
        wait(4);
        die();
        reshape();
        // The pause window and the death board share this button, so each is measured at its own
        // stop, with the other not on screen.
        places.deathBoard = until(kCarryOn).worldBox();
        wait(0.5f); // for its shake
        places.deathPicture = until("visitPng").worldBox();
        return places;
    }
};

TEST_F(ReshapedRun, PlacesAllThatStandsByTheEdgesAsARunBegunAtItsNewShape)
{
    // The height stays the same, so only the proportions change: 4:3 is narrower than the 3:2
    // design and 7:3 is wider.
    const Size narrow{960, 720}, wide{1680, 720};
    for (const auto& [first, last] : {std::pair(narrow, wide), std::pair(wide, narrow)}) {
        const Places begun = play(last, last);
        const Places reshaped = play(first, last);
        const auto expectPlace = [&](const Rect& one, const Rect& other, std::string_view what) {
            EXPECT_EQ(one, other) << what << " at " << last.width << ": " << one.x << ", " << one.y << " for "
                                  << other.x << ", " << other.y;
        };
        EXPECT_EQ(reshaped.offsetX, begun.offsetX) << last.width;
        expectPlace(reshaped.jumpButton, begun.jumpButton, "jump button");
        expectPlace(reshaped.pauseButton, begun.pauseButton, "pause button");
        expectPlace(reshaped.propIcon, begun.propIcon, "prop icon");
        expectPlace(reshaped.propOffer, begun.propOffer, "prop offer");
        expectPlace(reshaped.exitDialog, begun.exitDialog, "quit dialog");
        expectPlace(reshaped.pauseWindow, begun.pauseWindow, "pause window");
        expectPlace(reshaped.deathBoard, begun.deathBoard, "death board");
        // Bars and all, or the scene would go on moving in them around the still one.
        const Rect window = director().view().windowArea();
        // The still pictures are held against the window itself and not against the other run,
        // since two runs could agree on a picture that is too small.
        expectPlace(reshaped.pausePicture, window, "still picture of the pause");
        expectPlace(reshaped.deathPicture, window, "still picture of the death");
    }
}

TEST_F(ReshapedRun, PlacesTheSpeedUpTipAsARunBegunAtItsNewShape)
{
    const auto tipAt = [this](Size first, Size last) {
        director().resizeWindow(first);
        start(Course(), {.kind = RunKind::Endless});
        // Sets the distance directly instead of running it, which brings up the tip within the two
        // seconds allowed below.
        runner().m_fRunDistance = 20'000;
        EXPECT_TRUE(waitFor([] { return run().childByTag(RunTag::SpeedUpTip) != nullptr; }, 2));
        // The tip is already on screen when the shape changes, so it has to be moved and not
        // merely created in the right place.
        director().resizeWindow(last);
        step();
        return run().childByTag(RunTag::SpeedUpTip)->worldBox();
    };
    const Size narrow{960, 720}, wide{1680, 720};
    for (const auto& [first, last] : {std::pair(narrow, wide), std::pair(wide, narrow)})
        EXPECT_EQ(tipAt(first, last), tipAt(last, last)) << last.width;
}

// Each parameter is a window size with the offset, in design units, that the jump button should
// get there.
class RunOnAScreen : public RunTest, public testing::WithParamInterface<std::pair<Size, float>> {
protected:
    RunOnAScreen() : RunTest({.window = GetParam().first}) {}
};

TEST_P(RunOnAScreen, MovesTheJumpButtonRightByAllThatTheScreenIsWiderThanThreeToTwo)
{
    store().setFloat(StoreKey::OffsetX, -1);
    start();
    const float offset = GetParam().second;
    // The design width is whole pixels.
    EXPECT_NEAR(store().getFloat(StoreKey::OffsetX), offset, 1);
    // The button is compared with the stored offset itself, so the rounding allowed above does not
    // matter here. At 1280x720 the offset is about 178 and the button stands near 1018, while the
    // one on the left keeps its 100.
    EXPECT_EQ(until("jumpMenu.png").x(), 840 + store().getFloat(StoreKey::OffsetX));
    EXPECT_EQ(until("attMenu.png").x(), 100);
}

TEST_P(RunOnAScreen, FlashesTheHurtEdgesAlongTheWindowsOwnEdges)
{
    start();
    // The extremes begin far outside any screen, so the first box found replaces all four of them.
    float left = 1e6f, bottom = 1e6f, right = -1e6f, top = -1e6f;
    int edges = 0;
    for (const Node* node : run().children()) {
        const std::string_view picture = node->pictureName();
        if (!picture.ends_with("hurtheng.png") && !picture.ends_with("hurtshu.png"))
            continue;
        ++edges;
        const Rect box = node->worldBox();
        left = std::min(left, box.x);
        bottom = std::min(bottom, box.y);
        right = std::max(right, box.right());
        top = std::max(top, box.top());
    }
    // Counting guards the comparison below: the outer bounds of fewer than four pictures could not
    // vouch for all sides of the window.
    EXPECT_EQ(edges, 4);
    const Rect window = director().view().windowArea();
    EXPECT_NEAR(left, window.x, 0.5f);
    EXPECT_NEAR(bottom, window.y, 0.5f);
    EXPECT_NEAR(right, window.right(), 0.5f);
    EXPECT_NEAR(top, window.top(), 0.5f);
}

// The design is 640 high, so its width is 640 times the proportion, and 960 of that is 3:2.
// 1280x720 gives 1137.8 - 960 = 177.8 and 2400x1080 gives 462.2. 960x720 is narrower than 3:2 and
// gives 0, not a negative offset.
INSTANTIATE_TEST_SUITE_P(Shapes, RunOnAScreen,
                         testing::Values(std::pair(Size{960, 640}, 0.0f), std::pair(Size{1920, 1280}, 0.0f),
                                         std::pair(Size{960, 720}, 0.0f),
                                         std::pair(Size{1280, 720}, 640 * 16 / 9.0f - 960),
                                         std::pair(Size{2400, 1080}, 640 * 20 / 9.0f - 960)));

} // namespace
