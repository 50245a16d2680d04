#include "GameData/StoreKeys.h"
#include "tests/support/GameTest.h"
#include "tests/support/Trial.h"

namespace {

constexpr const char* kNonsense[] = {
    "",     "-1",  "0", "7",  "99",   "2147483647", "-2147483648", "1e99", "99999999999999",
    ",,;;", "9_9", "<", "\"", "%s%n", "\xff\xc3"};

class DamagedData : public testing::Test, public Trial {
protected:
    /// From the launch into a level. Bad data may spoil or block a screen, so the tour need not get through.
    static bool tour(GameSession& game)
    {
        game.launch();
        try {
            game.until("startGame");
            game.tapAt({640, 360});
            for (const char* button : {"TitleScene>btnStart", "AwardNode>btnGiftOut", "StartScene>btnStart",
                                       "chooseSection>Button_1", "@9999>btnStart"})
                game.tap(button);
            game.until("GameLoading");
            game.untilGone("GameLoading");
        } catch (const std::runtime_error&) {
            return false;
        }
        game.wait(40);
        return true;
    }

    static void skipTheGuide()
    {
        store().setBool(StoreKey::IsNewbie, true);
        store().setInt(StoreKey::LastSignInShownDay, 4);
    }

    /// Mostly replaces numbers, since a file that no longer parses gets no further than its reader.
    std::string damage(std::string text)
    {
        constexpr const char* kDigits = "0123456789";
        if (roll(8) == 0)
            return text.substr(0, roll(text.size()));
        for (int changes = 1 + roll(4); changes > 0; --changes) {
            const std::size_t start = text.find_first_of(kDigits, roll(text.size()));
            if (start != text.npos)
                text.replace(start, text.find_first_not_of(kDigits, start) - start, anyOf(kNonsense));
        }
        return text;
    }
};

TEST_F(DamagedData, NonsenseInTheSaveNeverEndsTheGame)
{
    using namespace StoreKey;
    const std::string props[] = {prop(0), prop(1), prop(4)};
    const std::string_view keys[] = {
        Gold,        Diamond,           Life,     LastLifeTime, VipLevel,     OwnedRoles,     OwnedRides,
        OwnedPetIds, OwnedPets,         props[0], props[1],     props[2],     RoleIndex,      RideIndex,
        IsRide,      SelectedCompanion, PetIndex, SelectedPet,  LevelRecords, CurrentChapter, InfiniteMaxScore,
        TaskIndex,   OwnedCompanions,   TaskIds,  TaskProgress, TaskTargets,  SignInCount,    OffsetX};
    int toursFinished = 0;
    for (int round = 0; round < rounds(6); ++round) {
        GameSession game({.serverPort = kNoServer});
        skipTheGuide();
        store().setBool(FirstPlay, false);
        for (const std::string_view key : keys) {
            if (roll(3) == 0)
                store().setString(key,
                                  roll(2) ? anyOf(kNonsense) : damage(roll(2) ? "1_2_3,0_1_1," : "1:3,500;2:1,9;"));
        }
        toursFinished += tour(game);
    }
    EXPECT_GT(toursFinished, 0);
}

TEST_F(DamagedData, DamagedTablesLayoutsAndMapsNeverEndTheGame)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shell::assetFolder())) {
        const auto type = entry.path().extension();
        if (type == ".xml" || type == ".csb" || type == ".tmx" || type == ".plist")
            names.push_back(entry.path().lexically_relative(shell::assetFolder()));
    }
    std::ranges::sort(names);

    for (int round = 0; round < rounds(6); ++round) {
        GameSession game({.serverPort = kNoServer});
        skipTheGuide();
        for (const std::string& name : names) {
            if (roll(name.ends_with(".xml") ? 4 : 12) == 0)
                game.overrideAsset(name, damage(*files().read(name)));
        }
        tour(game);
    }
}

} // namespace
