#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "tests/support/GameTest.h"
#include "tests/support/RandomPlayer.h"

#include <map>

namespace {

/// Inputs between two checks that the screen can still be left or changed.
constexpr int kInputsBetweenProbes = 100;
/// How long a probe waits for the back key or a touch to show.
constexpr float kProbeSeconds = 3;

struct Setting {
    const char* name;
    int gold;
    int diamonds;
    std::optional<int> serverPort;
};

class RandomInput : public GameTest, public RandomPlayer, public testing::WithParamInterface<Setting> {
protected:
    RandomInput() : GameTest({.serverPort = GetParam().serverPort}) {}

    /// What a player can still do: the scene, and the touchable widgets that are shown, by name.
    using Face = std::pair<const Scene*, std::map<std::string, int>>;

    static Face face()
    {
        Face seen{runningScene(), {}};
        for (const Widget* widget : shownWidgets())
            ++seen.second[widget->name().empty() ? std::string(widget->pictureName()) : widget->name()];
        return seen;
    }

    /// Tries the back key, then every shown widget from the topmost down, then blind taps over the screen, until one
    /// of them changes what a player can do. Empty if one did; otherwise what the stuck screen shows.
    std::string findWayOut()
    {
        const Face before = face();
        const auto changed = [&] { return hasFinished() || face() != before; };
        if (waitFor(changed, kProbeSeconds))
            return {};
        back();
        if (waitFor(changed, kProbeSeconds))
            return {};
        std::vector<Vec2> places;
        const std::vector<Widget*> widgets = shownWidgets();
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
            places.push_back((*widget)->worldBox().center());
        for (const float x : {0.1f, 0.5f, 0.9f}) {
            for (const float y : {0.1f, 0.5f, 0.9f})
                places.push_back({x * visibleSize().width, y * visibleSize().height});
        }
        for (const Vec2 place : places) {
            tapAt(place);
            if (waitFor(changed, kProbeSeconds))
                return {};
        }
        std::string layers;
        for (Node* layer : runningScene()->ownChildren()) {
            if (layer->isVisible())
                layers += " " + (layer->name().empty() ? std::to_string(layer->tag()) : layer->name());
        }
        std::string shown;
        for (const auto& [name, count] : before.second)
            shown += " " + name;
        return "the screen with layers" + layers + " and widgets" + shown;
    }

private:
    /// Over the scene and the overlay, in drawing order, so the topmost comes last.
    static std::vector<Widget*> shownWidgets()
    {
        std::vector<Widget*> widgets;
        visitShownNodes([&](Node& node) {
            if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->isTouchEnabled() && widget->isEnabled())
                widgets.push_back(widget);
        });
        return widgets;
    }
};

TEST_P(RandomInput, NeitherCrashesTheGameNorOverdrawsABalanceNorLeavesAPlayerStuck)
{
    store().setBool(StoreKey::IsNewbie, true);
    store().setInt(StoreKey::Gold, GetParam().gold);
    store().setInt(StoreKey::Diamond, GetParam().diamonds);
    launch();
    step();
    for (int input = 0; input < rounds(1000); ++input) {
        giveOneInput(*this);
        GameData& progress = *GameData::getInstance();
        ASSERT_GE(std::min({progress.getGold(), progress.getdiamond(), progress.getLife()}), 0)
            << "after input " << input;
        if (input % kInputsBetweenProbes == kInputsBetweenProbes - 1 && !hasFinished()) {
            const std::string stuck = findWayOut();
            ASSERT_EQ(stuck, "") << "after input " << input;
        }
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
