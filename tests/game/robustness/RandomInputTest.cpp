#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "tests/support/GameTest.h"
#include "tests/support/Trial.h"

namespace {

struct Setting {
    const char* name;
    int gold;
    int diamonds;
    std::optional<int> serverPort;
};

class RandomInput : public GameTest, public Trial, public testing::WithParamInterface<Setting> {
protected:
    RandomInput() : GameTest({.serverPort = GetParam().serverPort}) {}

    Vec2 anywhere()
    {
        return {roll(static_cast<int>(visibleSize().width)), roll(static_cast<int>(visibleSize().height))};
    }

    /// Blind taps would seldom meet a button.
    Vec2 anyButton()
    {
        std::vector<Vec2> places{anywhere()};
        collectButtons(*runningScene(), places);
        return places[roll(static_cast<int>(places.size()))];
    }

    void giveOneInput()
    {
        const int kind = roll(100);
        if (kind < 60) {
            tapAt(anyButton());
        } else if (kind < 85) {
            tapAt(anywhere());
        } else if (kind < 92) {
            const Vec2 from = anywhere();
            drag(from, anywhere());
        } else if (kind < 98) {
            back();
        } else {
            runtime().enterBackground();
            step();
            runtime().enterForeground();
        }
        step(roll(20));
    }

private:
    static void collectButtons(Node& node, std::vector<Vec2>& places)
    {
        if (!node.isVisible())
            return;
        if (dynamic_cast<Button*>(&node))
            places.push_back(node.worldBox().center());
        for (Node* inner : node.ownChildren())
            collectButtons(*inner, places);
    }
};

TEST_P(RandomInput, NeitherCrashesTheGameNorOverdrawsABalance)
{
    store().setBool(StoreKey::IsNewbie, true);
    store().setInt(StoreKey::Gold, GetParam().gold);
    store().setInt(StoreKey::Diamond, GetParam().diamonds);
    launch();
    step();
    for (int input = 0; input < rounds(1000); ++input) {
        giveOneInput();
        GameData& progress = *GameData::getInstance();
        ASSERT_GE(std::min({progress.getGold(), progress.getdiamond(), progress.getLife()}), 0)
            << "after input " << input;
        if (hasFinished()) {
            restart();
            step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomInput,
                         testing::Values(Setting{"RichOnline", 900'000, 9000, std::nullopt},
                                         Setting{"RichOffline", 900'000, 9000, kNoServer},
                                         Setting{"PoorOnline", 0, 0, std::nullopt},
                                         Setting{"PoorOffline", 0, 0, kNoServer}),
                         [](const auto& info) { return info.param.name; });

} // namespace
