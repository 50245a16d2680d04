#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "GameData/StoreKeys.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Shop/chooseRide.h"
#include "Scene/Shop/chooseRole.h"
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

template <class Screen>
void open(GameSession& game)
{
    Scene* scene = Scene::create();
    scene->addChild(Screen::create());
    director().replaceScene(scene);
    game.wait(1);
}

/// Writes a byte to the pipe just before each purchase.
[[noreturn]] void shopUntilKilled(const std::filesystem::path& folder, int pipe)
{
    setenv("TMPDIR", folder.c_str(), 1);
    GameSession game({.saveFolder = folder / "save", .serverPort = kNoServer});
    game.launch();
    game.until("startGame");
    store().setInt(StoreKey::Gold, kGold);
    store().setInt(StoreKey::Diamond, kDiamonds);
    const auto pay = [&](std::string_view button) {
        game.until(button);
        if (write(pipe, "p", 1) == 1)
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

class KilledWhileBuying : public testing::Test, public Trial {};

TEST_F(KilledWhileBuying, TheSaveHoldsEitherThePriceOrTheGoods)
{
    int propsBought = 0;
    for (int round = 0; round < rounds(kPurchases); ++round) {
        const TempFolder folder;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t shopper = fork();
        ASSERT_GE(shopper, 0);
        if (shopper == 0)
            shopUntilKilled(folder.path(), ends[1]);
        close(ends[1]);
        char byte = 0;
        for (int purchase = 0; purchase <= round % kPurchases; ++purchase)
            ASSERT_EQ(read(ends[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(roll(3000)));
        kill(shopper, SIGKILL);
        waitpid(shopper, nullptr, 0);
        close(ends[0]);

        GameSession game({.saveFolder = folder.path() / "save", .serverPort = kNoServer});
        ASSERT_EQ(store().takeProblem(), std::nullopt);
        game.launch();
        GameData& data = *GameData::getInstance();
        const PropManage& props = *PropManage::getInstance();
        const int gold = data.getGold() + data.IsExistRoleId(1) * kRole1Gold + data.IsExistRideId(0) * kRide0Gold;
        const int diamonds =
            data.getdiamond() + data.IsExistRoleId(2) * kRole2Diamonds + data.IsExistRideId(2) * kRide2Diamonds;
        const int forProps = props.getPropNum(0) * props.GetItemPrice(0);
        ASSERT_EQ(gold + (PropId::costsDiamonds(0) ? 0 : forProps), kGold) << "round " << round;
        ASSERT_EQ(diamonds + (PropId::costsDiamonds(0) ? forProps : 0), kDiamonds) << "round " << round;
        propsBought += props.getPropNum(0);
    }
    EXPECT_GT(propsBought, 0);
}

} // namespace
