#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/PropManage.h"
#include "GameData/StoreKeys.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Pets/PetCollection.h"
#include "Scene/Pets/PetSelect.h"
#include "Scene/Result/PickOffScene.h"
#include "Scene/Rewards/TreasureHunt.h"
#include "Scene/Shop/chooseRide.h"
#include "Scene/Shop/chooseRole.h"
#include "User/CharAttr.h"
#include "User/ContestTrack.h"
#include "tests/autoplay/Autoplayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Trial.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

constexpr int kGold = 1'000'000;
constexpr int kDiamonds = 1000;
constexpr int kRole1Gold = 30000;
constexpr int kRole2Diamonds = 88;
constexpr int kRide0Gold = 25000;
constexpr int kRide2Diamonds = 120;
constexpr int kPurchases = 8;
/// A kill falls between the server's giving and the game's paying about once in eight.
constexpr int kClaimKills = 24;
constexpr int kGoldEggPrice = 6000;
constexpr int kDiamondEggPrice = 48;
constexpr int kHuntPrice = 20;
/// A hunt's award of 500 gold.
constexpr int kGoldAward = 12;
constexpr int kAwardGold = 500;
constexpr int kRunScore = 5000;
constexpr int kRunDistance = 3000;
constexpr int kSectionCoins = 100;
constexpr int kGuideAwardGold = 5000;
constexpr int kGuideAwardDiamonds = 36;
/// From the end of the guide run to a while after the title has paid its award.
constexpr int kGuideEndFrames = 300;

/// Marks a moment at which a kill is worth trying.
using Moment = std::function<void()>;
using Play = void (*)(GameSession& game, const Moment& moment);

template <class Screen>
void open(GameSession& game)
{
    Scene* scene = Scene::create();
    scene->addChild(Screen::create());
    director().replaceScene(scene);
    game.wait(1);
}

/// Buys in the shops and then props, a moment before each purchase.
void shop(GameSession& game, const Moment& moment)
{
    const auto pay = [&](std::string_view button) {
        game.until(button);
        moment();
        game.tap(button);
    };
    const auto buy = [&](std::string_view price) {
        game.tap(price);
        pay("busure.png");
    };
    open<chooseRole>(game);
    buy("ScrollView_1>@1>button_gold");
    buy("ScrollView_1>@2>button_zuanshi");
    open<chooseRide>(game);
    buy("ScrollView_1>@0>button_gold");
    buy("ScrollView_1>@2>button_zuanshi");
    open<StartScene>(game);
    game.tap("AwardNode>btnGiftOut");
    game.wait(1);
    for (;;)
        pay("prop0>btnBuy.png");
}

/// Both eggs in turn, each kept after a look at it: moments at the buy and at the reveal.
void hatch(GameSession& game, const Moment& moment)
{
    open<PetSelect>(game);
    for (;;) {
        for (const char* egg : {"eggCon2>buyBtn", "eggCon1>buyBtn"}) {
            moment();
            game.tap(egg);
            game.until("selecteBtn");
            moment();
            // A look at the pet first, as players take.
            game.wait(6);
            game.tap("selecteBtn");
        }
    }
}

/// The free hunt, then paid ones, each of which pays 500 gold; a moment at each tap.
void hunt(GameSession& game, const Moment& moment)
{
    GameData::getInstance()->m_vecWeights = {{kGoldAward, 1}};
    open<TreasureHunt>(game);
    for (;;) {
        const bool isFree = GameData::getInstance()->GetXunbaoLeftNum() > 0;
        moment();
        game.tap(isFree ? "btn_free_xunbao" : "xbBtn");
        game.tap("btn_getaward");
    }
}

/// The result floor of one level after another, left by its button once the count is over; a moment as each comes.
void finishLevels(GameSession& game, const Moment& moment)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        GameData& progress = *GameData::getInstance();
        progress.SetCurSelMode(GameMode::Level);
        progress.SetLvIdCache(level);
        progress.SetAwardCoinCache(kSectionCoins);
        progress.SetSelSpeedCache(0);
        PlayerData& record = *PlayerData::getInstance();
        record.m_bIsInfinite = false;
        record.m_fScore = kRunScore;
        record.m_nDistance = kRunDistance;
        record.m_nMaxHp = record.m_nHp = 100;
        moment();
        open<PickOffScene>(game);
        game.tap("btnGet");
        game.until("Chapter");
    }
    std::_Exit(0);
}

/// The guide run from the title, played out; then a moment at each frame from its end to after its award.
void finishGuide(GameSession& game, const Moment& moment)
{
    game.tapAt({640, 360});
    game.tap("btn_guide");
    Autoplayer().playOut(game, 120);
    for (int frame = 0; frame < kGuideEndFrames; ++frame) {
        moment();
        game.step();
    }
    std::_Exit(0);
}

/// From the opening screen to the gold track's accumulated awards, past the guide and the sign-in board.
void openGoldTrackAwards(GameSession& game)
{
    store().setBool(StoreKey::IsNewbie, true);
    store().setInt(StoreKey::LastSignInShownDay, wallClock().localTime().tm_mday);
    game.tapAt({640, 360});
    game.tap("btnQgmsBtn");
    game.tap("pic_quanguo_award_10");
    game.until("LoadingBar_1");
}

/// Enough runs on the gold track for all its accumulated awards, then a moment before each claim.
void claimAwards(GameSession& game, const Moment& moment)
{
    CharAttr& account = *CharAttr::getInstance();
    game.waitFor([&] { return account.m_bLogin; });
    for (int run = 0; run < kAccumulatedAwards.back().runs; ++run)
        account.SubmitMaxDistanceToRank(account.m_UserData.szUserKey, kRunDistance);
    openGoldTrackAwards(game);
    for (const char* claim : {"btn_award1", "btn_award1_0", "btn_award1_0_0"}) {
        moment();
        game.tap(claim);
        game.tap("btn_getaward");
    }
    std::_Exit(0);
}

/// Writes a byte to the pipe at each moment.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, int pipe, Play play,
                                  std::optional<int> serverPort)
{
    setenv("TMPDIR", folder.c_str(), 1);
    GameSession game({.saveFolder = folder / "save", .serverPort = serverPort});
    game.launch();
    game.until("startGame");
    store().setInt(StoreKey::Gold, kGold);
    store().setInt(StoreKey::Diamond, kDiamonds);
    game.step();
    play(game, [pipe] {
        if (write(pipe, "m", 1) != 1)
            std::_Exit(1);
    });
    std::_Exit(0);
}

class KilledWhileBuying : public testing::Test, public Trial {
protected:
    /// Kills a game that plays so, soon after the given moment (counted from 0), and opens its save again. Without a
    /// server port the stand-in answers, and keeps its data beside the save.
    GameSession& killAt(int moment, Play play, std::optional<int> serverPort = kNoServer)
    {
        m_game.reset();
        m_folder.emplace();
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t player = fork();
        if (player == 0)
            playUntilKilled(m_folder->path(), ends[1], play, serverPort);
        close(ends[1]);
        char byte = 0;
        for (int passed = 0; passed <= moment; ++passed)
            EXPECT_EQ(read(ends[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(roll(3000)));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        close(ends[0]);

        GameSession& game =
            m_game.emplace(SessionOptions{.saveFolder = m_folder->path() / "save", .serverPort = serverPort});
        EXPECT_EQ(store().takeProblem(), std::nullopt);
        game.launch();
        return game;
    }

    static int spentGold() { return kGold - GameData::getInstance()->getGold(); }
    static int spentDiamonds() { return kDiamonds - GameData::getInstance()->getdiamond(); }

private:
    std::optional<TempFolder> m_folder;
    std::optional<GameSession> m_game;
};

TEST_F(KilledWhileBuying, TheSaveHoldsEitherThePriceOrTheGoods)
{
    int propsBought = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        SCOPED_TRACE(round);
        killAt(round % kPurchases, shop);
        GameData& data = *GameData::getInstance();
        const PropManage& props = *PropManage::getInstance();
        const int forProps = props.getPropNum(0) * props.GetItemPrice(0);
        EXPECT_EQ(spentGold(), data.IsExistRoleId(1) * kRole1Gold + data.IsExistRideId(0) * kRide0Gold +
                                   (PropId::costsDiamonds(0) ? 0 : forProps));
        EXPECT_EQ(spentDiamonds(), data.IsExistRoleId(2) * kRole2Diamonds + data.IsExistRideId(2) * kRide2Diamonds +
                                       (PropId::costsDiamonds(0) ? forProps : 0));
        propsBought += props.getPropNum(0);
    }
    EXPECT_GT(propsBought, 0);
}

TEST_F(KilledWhileBuying, AnEggIsEitherUnpaidOrInTheCollection)
{
    int petsKept = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        SCOPED_TRACE(round);
        killAt(round % kPurchases, hatch);
        int pets = 0;
        for (const OwnedPet& pet : ownedPets())
            pets += pet.count;
        EXPECT_EQ(spentGold() % kGoldEggPrice, 0);
        EXPECT_EQ(spentDiamonds() % kDiamondEggPrice, 0);
        EXPECT_EQ(spentGold() / kGoldEggPrice + spentDiamonds() / kDiamondEggPrice, pets);
        petsKept += pets;
    }
    EXPECT_GT(petsKept, 0);
}

TEST_F(KilledWhileBuying, AHuntIsEitherUntakenOrPaidOut)
{
    int awards = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        SCOPED_TRACE(round);
        killAt(round % kPurchases, hunt);
        const int hunts = spentDiamonds() / kHuntPrice + store().getInt(StoreKey::HuntsUsedToday);
        EXPECT_EQ(spentDiamonds() % kHuntPrice, 0);
        EXPECT_EQ(GameData::getInstance()->getGold(), kGold + hunts * kAwardGold);
        awards += hunts;
    }
    EXPECT_GT(awards, 0);
}

TEST_F(KilledWhileBuying, TheResultFloorPaysNoLaterThanItRecordsTheBest)
{
    int levelsPaid = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        SCOPED_TRACE(round);
        killAt(round % kPurchases, finishLevels);
        GameData& progress = *GameData::getInstance();
        int levels = 0;
        while (levels < kLevelCount && progress.getHisLvScore(levels + 1) == kRunScore)
            ++levels;
        const int award =
            static_cast<int>(Formula::getInstance()->getScoreByLv(kSectionCoins, 0, kRunScore, kRunDistance, 0, 0));
        EXPECT_EQ(progress.getGold(), kGold + levels * award);
        levelsPaid += levels;
    }
    EXPECT_GT(levelsPaid, 0);
}

TEST_F(KilledWhileBuying, AnAccumulatedAwardIsPaidOnceIfTheServerGaveIt)
{
    int awardsPaid = 0;
    for (int round = 0; round < rounds(kClaimKills); ++round) {
        SCOPED_TRACE(round);
        GameSession& game = killAt(round % std::ssize(kAccumulatedAwards), claimAwards, std::nullopt);
        game.until("startGame");
        openGoldTrackAwards(game);
        for (game.wait(1); game.find("CommonAwardLayer"); game.wait(1))
            game.tap("btn_getaward");
        const _tagWeekRankInfo& entry = CharAttr::getInstance()->m_MyDistanceRankInfo;
        int given = 0;
        for (const AccumulatedAward& award : kAccumulatedAwards)
            given += award.isTaken(entry) * award.gold;
        EXPECT_EQ(-spentGold(), given);
        awardsPaid += given;
    }
    EXPECT_GT(awardsPaid, 0);
}

TEST_F(KilledWhileBuying, TheGuideAwardIsPaidOnceWhenTheGuideIsDone)
{
    int killsBeforeTheAward = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        SCOPED_TRACE(round);
        GameSession& game = killAt(round * kGuideEndFrames / rounds(kPurchases), finishGuide);
        const bool isDone = store().getBool(StoreKey::IsNewbie);
        killsBeforeTheAward += isDone && spentGold() == 0;
        for (int launch = 0; launch < 2; ++launch) {
            game.until("startGame");
            game.tapAt({640, 360});
            game.until("TitleScene");
            game.wait(5);
            EXPECT_EQ(-spentGold(), isDone * kGuideAwardGold);
            EXPECT_EQ(-spentDiamonds(), isDone * kGuideAwardDiamonds);
            game.restart();
        }
    }
    EXPECT_GT(killsBeforeTheAward, 0);
}

} // namespace
