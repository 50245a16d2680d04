/*
 * Feeds the game nonsense in its save and damaged asset files, and demands that it keeps running.
 * A fixed list of visits taps through the shops, rewards and online modes, a tour goes on into a
 * level, and random input plays freely. Screens may be blocked by bad data, which shows up as a
 * std::runtime_error and is tolerated; a crash ends the test process instead. The first test runs
 * the same visits on intact data, where every one must get through.
 */
#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "tests/support/GameTest.h"
#include "tests/support/RandomPlayer.h"

namespace {

// Values that number and list parsers tend to stumble on: nothing at all, signs, both limits of a
// 32-bit int, numbers beyond them, bare separators, markup and quotes, printf conversions, and
// bytes that are not valid UTF-8.
constexpr const char* kNonsense[] = {
    "",     "-1",  "0", "7",  "99",   "2147483647", "-2147483648", "1e99", "99999999999999",
    ",,;;", "9_9", "<", "\"", "%s%n", "\xff\xc3"};

/// From the title into every shop, reward screen and online mode, and what is done there.
const std::vector<std::vector<const char*>> kVisits = {
    {"btn_gift_leftup", "ScrollView_1>@2>button_zuanshi", "busure.png"},
    {"btn_gift_leftup", "Button_shuxing"},
    {"petOnly", "petContain1>@3>buyBtn", "tips>sureBtn", "petContain1>@3>bg"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "btnRide", "ScrollView_1>@0>button_gold", "busure.png"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "btnPet", "eggCon2>buyBtn", "selecteBtn"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "btnPet", "petTJ"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "btnPet", "combinBtn"},
    {"TitleScene>btnStart", "AwardNode>btnGet"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "btn_gift", "Button_2"},
    {"TitleScene>btnStart", "AwardNode>btnGiftOut", "task_btn"},
    {"btn_diamond", "addGoldLayer>@1"},
    {"btn_SearchBao", "add2", "addGOLD>@0"},
    {"btn_SearchBao", "btn_free_xunbao", "btn_getaward"},
    {"vipBtn", "buyBtn", "sureButton", "btn_getaward"},
    {"btn_sign", "btnGet"},
    {"btn_award_456"},
    {"btn_setting", "bt_ext"},
    {"btnQgmsBtn", "pic_quanguo_paiming_12", "ScoreRankLayer>btn_close", "pic_quanguo_award_10"},
    {"btnQgmsBtn", "btn_huangjin_13", "AwardNode>btnGiftOut", "StartScene>btnStart"},
    {"btnTtmsBtn", "TiantiRank>btn_tianti_rank"},
    {"btnTtmsBtn", "TiantiRank>btn_start", "AwardNode>btnGiftOut", "StartScene>btnStart"},
    {"pkmsBtn", "btn_enter_3", "AwardNode>btnGiftOut", "StartScene>btnStart"},
};

class DamagedData : public testing::Test, public RandomPlayer {
protected:
    /// Launches for each visit, after `prepare`, and tells which visits did not get through and why.
    static std::vector<std::string> visitEveryScreen(GameSession& game, const std::function<void()>& prepare)
    {
        std::vector<std::string> failures;
        for (const auto& visit : kVisits) {
            // Runs again before each launch, since the previous visit may have spent or rewritten
            // what the store held.
            prepare();
            game.launch();
            // The launch stays outside the try, so an exception from it is not passed off as a
            // blocked screen. A failed visit is noted and the next one still gets its turn.
            try {
                game.until("startGame");
                game.tapAt({640, 360});
                for (const char* button : visit)
                    game.tap(button);
            } catch (const std::runtime_error& error) {
                failures.push_back(std::string(visit.front()) + ": " + error.what());
            }
            // Lets the screen that was reached run on for a while, after a failed visit as well,
            // before the session quits.
            game.wait(3);
            game.quit();
        }
        return failures;
    }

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
            // Waits for the loading screen to come before waiting for it to go; otherwise the
            // second wait could end before loading had begun.
            game.until("GameLoading");
            game.untilGone("GameLoading");
        } catch (const std::runtime_error&) {
            return false;
        }
        // Spent inside the level, so that the damaged data is used there and not just loaded.
        game.wait(40);
        return true;
    }

    static void skipTheGuide()
    {
        // Despite its name, this flag is true once the guide has been done.
        store().setBool(StoreKey::IsNewbie, true);
        store().setInt(StoreKey::LastSignInShownDay, 4);
    }

    /// The files of the readers that the trials try, sorted.
    static std::vector<std::string> dataFiles()
    {
        constexpr std::string_view kTypes[] = {".xml", ".plist", ".csb", ".tmx", ".tsx", ".txt", ".fnt"};
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shell::assetFolder())) {
            // Names are kept relative to the asset folder, the form in which overrideAsset and the
            // readers take them.
            if (std::ranges::count(kTypes, entry.path().extension().string()))
                names.push_back(entry.path().lexically_relative(shell::assetFolder()));
        }
        // A directory is walked in no specified order. Sorting makes a given sequence of rolls
        // fall on the same files wherever the test runs.
        std::ranges::sort(names);
        return names;
    }

    void damageSome(GameSession& game, const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            // Damages about one XML file in four and one other file in twelve, which leaves enough
            // intact for the game to get further than its first screens.
            if (roll(name.ends_with(".xml") ? 4 : 12) == 0)
                game.overrideAsset(name, damage(*files().read(name)));
        }
    }

    /// Mostly replaces numbers, since a file that no longer parses gets no further than its reader.
    std::string damage(std::string text)
    {
        constexpr const char* kDigits = "0123456789";
        constexpr std::string_view kMarks = "<>/=\"'{}[],:;\n";
        // One text in eight is cut off at a random place. Of the rest, one in eight gets stray
        // marks, so about three quarters of all texts go on to have numbers replaced.
        if (roll(8) == 0)
            return text.substr(0, roll(text.size()));
        if (roll(8) == 0 && !text.empty()) {
            for (int changes = 1 + roll(4); changes > 0; --changes)
                text[roll(text.size())] = kMarks[roll(kMarks.size())];
            return text;
        }
        for (int changes = 1 + roll(4); changes > 0; --changes) {
            // Searches from a random place for the next digit and replaces the run that starts
            // there. In "1:3,500;" a search from the second comma-side position, index 3, finds
            // "500" and may give "1:3,-1;", while one from index 5 replaces just "00". A run that
            // reaches the end of the text yields npos, and replace() then stops at the end.
            const std::size_t start = text.find_first_of(kDigits, roll(text.size()));
            // With no digit after the chosen place, this change is skipped.
            if (start != text.npos)
                text.replace(start, text.find_first_not_of(kDigits, start) - start, anyOf(kNonsense));
        }
        return text;
    }
};

// Otherwise the trials below would no longer reach what they are meant to try.
TEST_F(DamagedData, EveryVisitGetsThroughOnIntactData)
{
    GameSession game;
    // Several visits buy something, so they need gold and diamonds to get through.
    const auto rich = [] {
        skipTheGuide();
        store().setInt(StoreKey::Gold, 900'000);
        store().setInt(StoreKey::Diamond, 9000);
    };
    // Comparing the list rather than its size makes a failure name each blocked visit and its
    // reason.
    EXPECT_THAT(visitEveryScreen(game, rich), testing::IsEmpty());
}

TEST_F(DamagedData, NonsenseInTheSaveNeverEndsTheGame)
{
    using namespace StoreKey;
    // Owns the strings that the views in keys point to, so it must outlive them.
    const std::string props[] = {prop(0), prop(1), prop(4)};
    const std::string_view keys[] = {
        Gold,        Diamond,           Life,     LastLifeTime, VipLevel,     OwnedRoles,     OwnedRides,
        OwnedPetIds, OwnedPets,         props[0], props[1],     props[2],     RoleIndex,      RideIndex,
        IsRide,      SelectedCompanion, PetIndex, SelectedPet,  LevelRecords, CurrentChapter, InfiniteMaxScore,
        TaskIndex,   OwnedCompanions,   TaskIds,  TaskProgress, TaskTargets,  SignInCount,    OffsetX};
    int toursFinished = 0;
    for (int round = 0; round < rounds(4); ++round) {
        std::vector<std::pair<std::string_view, std::string>> nonsense;
        for (const std::string_view key : keys) {
            // Spoils about one key in three. Half of those get plain nonsense, the other half a
            // damaged list in one of two layouts, which gets further into a list parser than
            // nonsense would.
            if (roll(3) == 0)
                nonsense.emplace_back(key,
                                      roll(2) ? anyOf(kNonsense) : damage(roll(2) ? "1_2_3,0_1_1," : "1:3,500;2:1,9;"));
        }
        // Each launch finds the same nonsense, whatever the last one made of it.
        const auto spoil = [&] {
            // Values go in as strings, even under keys such as Gold that are otherwise written as
            // integers.
            skipTheGuide();
            store().setBool(FirstPlay, false);
            for (const auto& [key, value] : nonsense)
                store().setString(key, value);
        };
        GameSession game({.serverPort = round % 2 ? kNoServer : std::optional<int>()});
        spoil();
        toursFinished += tour(game);
        game.quit();
        // The failures returned are ignored, because blocked visits are acceptable here.
        visitEveryScreen(game, spoil);
    }
    // At least one tour must get into a level, or the trial would have tried little more than
    // blocked menus.
    EXPECT_GT(toursFinished, 0);
}

TEST_F(DamagedData, DamagedTablesLayoutsAndMapsNeverEndTheGame)
{
    const std::vector<std::string> names = dataFiles();

    for (int round = 0; round < rounds(4); ++round) {
        GameSession game({.serverPort = round % 2 ? kNoServer : std::optional<int>()});
        skipTheGuide();
        // Must come before the launch, which already reads the tables and lists. The replaced
        // files then stay in place for the tour and for all the visits.
        damageSome(game, names);
        tour(game);
        game.quit();
        visitEveryScreen(game, skipTheGuide);
    }
}

TEST_F(DamagedData, PlayingOnDamagedDataNeitherEndsTheGameNorOverdrawsABalance)
{
    const std::vector<std::string> names = dataFiles();
    for (int round = 0; round < rounds(4); ++round) {
        GameSession game({.serverPort = round % 2 ? kNoServer : std::optional<int>()});
        skipTheGuide();
        // Starts with plenty, so that random taps can really buy things and a wrong price has a
        // balance to overdraw.
        store().setInt(StoreKey::Gold, 900'000);
        store().setInt(StoreKey::Diamond, 9000);
        damageSome(game, names);
        game.launch();
        for (int input = 0; input < 500; ++input) {
            giveOneInput(game);
            const GameData& progress = *GameData::getInstance();
            // Checked after each input, so the message names the one that overdrew. Taking the
            // smallest of the three balances covers them all.
            ASSERT_GE(std::min({progress.getGold(), progress.getdiamond(), progress.getLife()}), 0)
                << "after input " << input;
            // Random taps can leave the game; restarting lets the remaining inputs still reach a
            // running one.
            if (game.hasFinished())
                game.restart();
        }
    }
}

// Every map, layout, sprite sheet and font, damaged, through the reader that the game uses for it. The tables and
// lists are read at the launch.
TEST_F(DamagedData, EachReaderTakesDamagedFiles)
{
    const std::vector<std::string> names = dataFiles();
    for (int round = 0; round < rounds(4); ++round) {
        // Here every file is damaged, not a random share. All are replaced before the first is
        // read, so that a file which refers to another, as a map does to its tile set, meets a
        // damaged one there too.
        GameSession game({.serverPort = kNoServer});
        for (const std::string& name : names)
            game.overrideAsset(name, damage(*files().read(name)));
        // Results are dropped, because a reader may refuse a file as long as it returns. A sheet
        // is removed only if it was added, so that sheets do not pile up in the shared cache.
        for (const std::string& name : names) {
            if (name.ends_with(".tmx"))
                TileMap::create(name);
            else if (name.ends_with(".csb"))
                Layout::load(name);
            else if (name.ends_with(".fnt"))
                BitmapFont::load(name);
            else if (name.ends_with(".plist") && SpriteFrameCache::instance().addSheet(name))
                SpriteFrameCache::instance().removeSheet(name);
        }
        game.step();
        // Launches with all the damage still in place, which takes the tables and lists through
        // their own readers.
        game.launch();
        game.wait(5);
    }
}

} // namespace
