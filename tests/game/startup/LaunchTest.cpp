/*
 * Drives a whole game from launch through splash, login, loading scenes and dialogs, and checks
 * both what is on screen and what the save holds. Values that startup has to read are put into the
 * store before launch() or restart(). load() then swaps in a loading scene and returns once it has
 * gone, so the next lines see the screen it led to. Time moves only through calls such as step(),
 * wait() and until(), which makes frame counts comparable.
 */
#include "Bridge/Pay_SDK.h"
#include "Config/RideConfig.h"
#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Launch : public GameTest {
protected:
    /// Returns the frames for which the loading scene was shown.
    int load(int mode)
    {
        // Counting starts when the loading scene is found, not when it is asked for, so the frames
        // needed to switch scenes are left out.
        director().replaceScene(GameLoading::preLoadScene(mode));
        until("GameLoading");
        const auto start = director().frameCount();
        untilGone("GameLoading");
        return static_cast<int>(director().frameCount() - start);
    }
};

TEST_F(Launch, FirstPlayValuesAreWrittenOnlyOnce)
{
    launch();
    EXPECT_EQ(store().getInt("moneyCount"), 500);
    EXPECT_TRUE(GameData::getInstance()->IsExistRoleId(0));
    // Both values are changed after the first launch; a second writing of the first-play values
    // would show as a change after the restart.
    store().setInt("bolus", 0);
    GameData::getInstance()->setCurChapterId(3);
    restart();
    EXPECT_EQ(store().getInt("bolus"), 0);
    EXPECT_EQ(GameData::getInstance()->getCurChapterId(), 3);
}

TEST_F(Launch, RestoresTheChosenRide)
{
    struct Case {
        int index;
        bool hasRide, mounted;
        int rideId;
    };
    // Index -1 means no ride, though the mounted flag is then true. Index 3 gives ride 1 mounted,
    // while 4 and 9 both give ride 0 and still count as having one.
    for (const Case& c :
         {Case{-1, false, true, 0}, {0, true, false, 0}, {3, true, true, 1}, {4, true, true, 0}, {9, true, true, 0}}) {
        store().setInt("rideIndex", c.index);
        // Stores the opposite of the expected flag, so a right answer can only come from
        // rideIndex. The last check of the round shows that startup leaves the stored flag as it
        // was.
        store().setBool("IsRide", !c.mounted);
        restart();
        EXPECT_EQ(std::tuple(RideConfig::gethasRide(), RideConfig::getIsRide(), RideConfig::getRideId()),
                  std::tuple(c.hasRide, c.mounted, c.rideId))
            << "ride " << c.index;
        EXPECT_EQ(store().getBool("IsRide"), !c.mounted) << "ride " << c.index;
    }
}

TEST_F(Launch, ASavedLookThatTheRideLacksLeavesTheRiderOnIt)
{
    store().setInt("rideIndex", 3);
    store().setBool("IsRide", false);
    launch();
    load(LoadMode::StartScreen);
    EXPECT_TRUE(RideConfig::getIsRide());
    // A ride that is not in the table comes back with empty lists, so this shows that the ids left
    // after loading name a real entry.
    EXPECT_FALSE(RideConfig::getRide(RideConfig::getRoleId(), RideConfig::getRideId()).szList2.empty());
    EXPECT_FALSE(store().getBool("IsRide"));
}

TEST_F(Launch, ARoleThatDoesNotExistPlaysAsTheFirstAndIsLeftInTheSave)
{
    // Role 6 is replaced by 0 in memory only. The save still has to hold 6 after the start screen
    // has been built with the first role.
    store().setInt("roleIndex", 6);
    launch();
    EXPECT_EQ(RideConfig::getRoleId(), 0);
    load(LoadMode::StartScreen);
    EXPECT_TRUE(find("Panel_1>part_dorvanis.csb"));
    EXPECT_EQ(store().getInt("roleIndex"), 6);
}

TEST_F(Launch, TheSplashEndsEvenWithoutItsPicture)
{
    // Text in place of image data makes decoding fail. The splash must still end on time, between
    // 2.4 and 2.6 seconds, and the file must be reported.
    overrideAsset("tovnulogo.jpg", "no picture");
    launch();
    wait(2.4f);
    EXPECT_EQ(find("login"), nullptr);
    wait(0.2f);
    EXPECT_NE(find("login"), nullptr);
    EXPECT_THAT(takeMissing(), Contains(HasSubstr("tovnulogo.jpg")));
}

TEST_F(Launch, TheOpeningsPetsWalkAboveThePromptFromPastOneSideOfTheWidestWindowToPastTheOther)
{
    launch();
    until("startGame");
    // The window is widened while the parade is already running. The area and the prompt's top are
    // read afterwards, since both are compared in the new layout.
    director().view().setFrameSize({2560, 1080});
    const Rect window = director().view().windowArea();
    const float promptTop = find("startGame")->worldBox().top();
    const auto& backdrop = find("login>bg")->children();
    const auto parade = std::ranges::find(backdrop, "res/csb/runMove.csb", &Node::pictureName);
    ASSERT_NE(parade, backdrop.end());
    EXPECT_TRUE((*parade)->isShownPastDesignArea());

    bool allBefore = false;
    bool allPast = false;
    for (int frame = 0; frame < 17 * 60; ++frame) {
        step();
        // lowest() is needed because min() is the smallest positive float: with all pets at
        // negative positions it would remain the maximum, and rightmost would never fall below the
        // window's edge.
        float leftmost = std::numeric_limits<float>::max();
        float rightmost = std::numeric_limits<float>::lowest();
        for (const auto& walker : (*parade)->children()) {
            // A pet's picture has its feet in the middle.
            const Rect pet = walker->children().front()->worldBox();
            ASSERT_GE(pet.center().y, promptTop) << frame;
            leftmost = std::min(leftmost, pet.x);
            rightmost = std::max(rightmost, pet.right());
        }
        // The two moments lie in different frames, so each flag is latched once seen. The whole
        // group has to be outside, hence the rightmost pet before the window and the leftmost one
        // past it.
        allBefore |= rightmost < window.x;
        allPast |= leftmost > window.right();
    }
    EXPECT_TRUE(allBefore);
    EXPECT_TRUE(allPast);
}

TEST_F(Launch, MusicFollowsItsSwitchAndPausesInTheBackground)
{
    launch();
    until("login");
    EXPECT_EQ(audio().musicFile(), kRunMusic);
    runtime().enterBackground();
    EXPECT_FALSE(audio().isMusicPlaying());
    runtime().enterForeground();
    EXPECT_TRUE(audio().isMusicPlaying());

    // The switch has to survive the restart, as nothing sets it again before the login screen
    // comes up.
    GameData::getInstance()->setOpenMusic(false);
    restart();
    until("login");
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Launch, TheMenuSheetsAreLoadedOnceAtOneFrameEach)
{
    launch();
    // The first load costs about 67 frames and the second 27; the 40 saved are the sheets that
    // stay loaded. A tolerance of 2 is far too small to hide them being loaded again.
    EXPECT_NEAR(load(LoadMode::Title), 27 + 40, 2);
    EXPECT_NE(spriteFrames().find("c_7.png"), nullptr);
    EXPECT_NEAR(load(LoadMode::Title), 27, 2);
    // A run keeps them, so that coming back costs only the single pictures.
    EXPECT_NEAR(load(LoadMode::Run), 29, 2);
    EXPECT_NE(spriteFrames().find("c_7.png"), nullptr);
    EXPECT_NEAR(load(LoadMode::StartScreen), 27, 2);
    // Several menus have been loaded by now, but the event may be counted for the first one only.
    EXPECT_EQ(std::ranges::count(statistics(), StatEvent::FirstMenuShown), 1);
}

TEST_F(Launch, EachLoadingModeShowsItsOwnScreens)
{
    // Each expected text lists the visible screens in the order of the inner loop below, every
    // name followed by a space. A reordered loop needs reordered texts.
    const std::pair<int, std::string> cases[]{{LoadMode::Title, "TitleScene "},
                                              {LoadMode::Chapters, "Chapter titleBg "},
                                              {LoadMode::StartScreen, "StartScene titleBg "}};
    launch();
    for (const auto& [mode, expected] : cases) {
        load(mode);
        std::string shown;
        // A screen that exists but is hidden counts as not shown; the lookup is tested for null
        // before its visibility is asked.
        for (const std::string name : {"TitleScene", "StartScene", "Chapter", "titleBg"})
            shown += findScreen(name) && findScreen(name)->isVisible() ? name + " " : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Launch, EveryLoadingStandsOnAnOpaqueBackdropOverTheWholeScreen)
{
    launch();
    for (const int mode : {LoadMode::Title, LoadMode::Run}) {
        // The run is entered through scene() and the title through preLoadScene(), so both ways of
        // making a loading scene are covered.
        director().replaceScene(mode == LoadMode::Run ? GameLoading::scene() : GameLoading::preLoadScene(mode));
        const auto& backdrop = until("GameLoading>backdrop");
        EXPECT_EQ(backdrop.opacity(), 255) << mode;
        const Rect box = backdrop.worldBox();
        // A box that holds two opposite corners of the screen holds all of it.
        EXPECT_TRUE(box.contains({0, 0}) && box.contains({visibleSize().width, visibleSize().height})) << mode;
        // Without this wait the next round could find the backdrop of the scene that is still
        // closing.
        untilGone("GameLoading");
    }
}

TEST_F(Launch, DamagedSheetsAreNamedAndDoNotHoldUpTheLoading)
{
    const std::array damaged{"hudun.png", "dragon.png", "eat.png"};
    // The files are replaced before launch, so that no good copy can have been loaded earlier.
    for (const char* file : damaged)
        overrideAsset(file, "no picture");
    launch();
    // Title and run are both loaded before the reports are taken, as a damaged sheet may belong to
    // either. That load() returns at all shows that the loading was not held up.
    load(LoadMode::Title);
    load(LoadMode::Run);
    const auto missing = takeMissing();
    for (const char* file : damaged)
        EXPECT_THAT(missing, Contains(HasSubstr(file)));
}

TEST_F(Launch, ARunSheetThatCannotBeToldByItsPathIsShownAndNotCounted)
{
    constexpr std::string_view first = "huixie_hetu.png";
    launch();
    load(LoadMode::Title);
    // Asked for while cached, it has left the cache by the time it comes.
    textures().load(first);
    // The order matters: the sheet is in the cache when the scene asks for it, and is removed one
    // step later, before the scene handles its arrival. The lookup by path then fails and the
    // message box says NULL.
    Scene* loading = GameLoading::scene();
    director().replaceScene(loading);
    waitFor([&] { return director().runningScene() == loading; });
    step();
    textures().remove(first);
    EXPECT_EQ(textOf("messageBox>text"), "NULL");
    tap("messageBox>ok");
    wait(3);
    // Closing the message does not make up for the uncounted sheet, so the loading scene is still
    // running three seconds later.
    EXPECT_EQ(director().runningScene(), loading);
}

TEST_F(Launch, ATipKeepsTouchesFromTheScreenBelowUntilItIsClosed)
{
    launch();
    until("login");
    GameData::getInstance()->GenWinTip("diamond_tip");
    GameData::getInstance()->GenWinTip("no such key");
    // The tip opened last lies on top, and its unknown key gives no text. Closing it uncovers the
    // first tip with its message.
    EXPECT_EQ(textOf("TipWnd"), "");
    tap("busure.png");
    EXPECT_EQ(textOf("TipWnd"), messageText("diamond_tip"));

    // Lands beside the button while a tip is open. Login still being there at the end shows that
    // the touch was not passed on.
    tapAt({50, 50});
    tap("busure.png");
    step(2);
    EXPECT_EQ(find("TipWnd"), nullptr);
    EXPECT_NE(find("login"), nullptr);
}

TEST_F(Launch, TheExitDialogOpensOnceAndEndsTheGameOnlyWhenTold)
{
    launch();
    until("login");
    // Back is pressed twice, yet one tap on the return button must leave no dialog, so the second
    // press may not have opened another.
    back();
    back();
    tapAt({50, 50});
    tap("btnReturn");
    EXPECT_EQ(find("exitGame"), nullptr);
    EXPECT_NE(find("login"), nullptr);
    EXPECT_FALSE(hasFinished());

    back();
    tap("btnExitSmall");
    EXPECT_TRUE(hasFinished());
}

TEST_F(Launch, PacksWhoseScreenIsAbsentGrantOnlyWhatNeedsNone)
{
    launch();
    for (const int pack :
         std::initializer_list<int>{0, Pack::Diamonds3, Pack::GiftSet, Pack::Revive, Pack::PropSet, Pack::Vip2, 13})
        Pay_SDK::getInstance()->GrantPack(pack, 2);
    // These are totals over the whole loop. The VIP pack was among those granted, but the level
    // stays 0.
    EXPECT_EQ(GameData::getInstance()->getdiamond(), 140);
    EXPECT_EQ(GameData::getInstance()->getVip(), 0);
    for (const auto& [prop, count] : {std::pair{PropId::Rush, 15}, {PropId::Relive, 10}, {PropId::Shield, 10}})
        EXPECT_EQ(PropManage::getInstance()->getPropNum(prop), count);
}

TEST_F(Launch, MissingGoldOpensOneExchangeWindow)
{
    launch();
    load(LoadMode::Title);
    // Children are counted because childByTag() gives one node at most and could not reveal a
    // second window.
    const std::size_t before = runningScene()->children().size();
    GameData::getInstance()->buyStuff(PropId::Rush);
    GameData::getInstance()->buyStuff(PropId::Rush);
    EXPECT_FALSE(GameData::getInstance()->getIsBuy());
    EXPECT_EQ(runningScene()->children().size(), before + 1);
    EXPECT_NE(runningScene()->childByTag(ModalWindowTag), nullptr);
}

} // namespace
