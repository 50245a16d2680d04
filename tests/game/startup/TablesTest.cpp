/*
 * Checks the configuration tables and the formulas that work on them. Small XML and text files are
 * put in place of assets, then a table is initialised from them and asked through its getters, by
 * position or by id. What a table lacks has to come back as an empty, zero or negative answer
 * instead of a failure. The getters read what the last initialisation left, so the file must be
 * replaced before the table is read.
 */
#include "Config/InfiniteCBg.h"
#include "Config/LevelConfig.h"
#include "Config/MapConfig.h"
#include "Config/PetConfig.h"
#include "Config/PriceTables.h"
#include "Config/RateTables.h"
#include "Config/RideConfig.h"
#include "Config/RoleConfig.h"
#include "GameData/Formula.h"
#include "GameData/PlayerData.h"
#include "tests/support/GameTest.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tables = GameTest;

TEST_F(Tables, SplittingStopsAtAnEmptyField)
{
    // A separator at the end adds no empty piece. At an empty field splitting stops and the rest
    // stays whole with its separator: "a,,b,c" gives "a" and ",b,c".
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"a,b,c", {"a", "b", "c"}}, {"a,b,", {"a", "b"}}, {"a,,b,c", {"a", ",b,c"}}, {",a", {",a"}}, {"", {}}};
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(RoleConfig::splitString(text, ","), pieces) << text;
}

TEST_F(Tables, AttributesCountByPositionAndWhatIsNotThereIsEmpty)
{
    // Attribute and element names are deliberately odd, since only positions count: the second
    // attribute is the name, the third the head, and the sounds follow. The note elements without
    // attributes take no position, so the role with id 8 is number 1.
    overrideAsset("roles.xml", R"(<any><first z="7" y="Pip" x="head" a="s0" b="s1" c="s2" d="s3">
        <walk n="4" f="a,b"/><note/><action n="5"/></first><note/><role id="8" name="Zib"/></any>)");
    RoleConfig::initRole("roles.xml");
    EXPECT_EQ(RoleConfig::getRoleHead(0), "head");
    EXPECT_EQ(RoleConfig::getRoleSound(0, RoleConfig::DeathSound), "s3");
    EXPECT_EQ(RoleConfig::getAct(0, 0).szFrames, "a,b");
    EXPECT_EQ(RoleConfig::getAct(0, 1).nId, 5);
    EXPECT_EQ(RoleConfig::getRoleName(1), "Zib");

    // Role 1 has just two attributes, sound 4 lies past the four given, and roles 2 and -1 do not
    // exist.
    EXPECT_EQ(RoleConfig::getRoleHead(1), "");
    EXPECT_EQ(RoleConfig::getRoleSound(0, RoleConfig::MySound{4}), "");
    EXPECT_EQ(RoleConfig::getRoleName(2), "");
    EXPECT_EQ(RoleConfig::getAct(-1, 0).szFrames, "");
}

TEST_F(Tables, AMalformedFileIsNamedAndLeavesItsTableEmpty)
{
    // A good file is read first, so that the failed one also has to clear the 24 pets already
    // there.
    initPet("otherPng/PetAllConfig.xml");
    EXPECT_EQ(getPetTotalNum(), 24);
    EXPECT_NE(getPetInfo(4, 2).szDesc, "");

    // The text breaks off inside a tag. Even the complete type before the break may not be kept.
    overrideAsset("pets.xml", R"(<pets><petType id="0"><pet id="0"/></petType><petType id=)");
    initPet("pets.xml");
    EXPECT_THAT(takeMissing(), ElementsAre(HasSubstr("pets.xml")));
    EXPECT_EQ(getPetTypeNum() + getPetTotalNum(), 0);
    EXPECT_EQ(getPetInfo(0, 0).szImg, "");
}

TEST_F(Tables, BeingMountedChoosesTheGroupOfRides)
{
    overrideAsset("rides.xml", R"(<r><role><off><ride i="0"/><ride i="1" a="a" b="b" c="c" d="small wheels"/></off>
        <on><ride i="0"/><ride i="1" a="a" b="b" c="c" d="big wheels"/></on>
        <pets><pet i="0" f="frames"/></pets></role><role/></r>)");
    RideConfig::initRide("rides.xml");
    // The role's first group serves the rider on foot and its second the mounted one. The flag is
    // looked up at each call, so setIsRide() changes the answer without reading the file again.
    EXPECT_EQ(RideConfig::getRide(0, 1).szList4, "small wheels");
    RideConfig::setIsRide(true);
    EXPECT_EQ(RideConfig::getRide(0, 1).szList4, "big wheels");
    EXPECT_EQ(RideConfig::getPetContent(0, 0), "frames");
    EXPECT_EQ(RideConfig::getRide(1, 0).szList1, "");
}

TEST_F(Tables, TheStoredPetFindsItsRates)
{
    // A key is type and position joined by an underscore, and the id numbers the pets across
    // types. Keys without a position, with a negative one or with one that does not exist give -1.
    for (const auto& [key, id] :
         {std::pair{"1_6", 1}, {"2_5", 9}, {"0_0", 24}, {"4_3", -1}, {"5_0", -1}, {"1_-1", -1}, {"3", -1}, {"", -1}}) {
        store().setString("selectPetKey", key);
        EXPECT_EQ(getPetConfId(), id) << key;
    }
    PetConfData pets;
    pets.Init();
    EXPECT_FLOAT_EQ(pets.GetPetConfRate(24).fMagnetRate, 0.5f);
    EXPECT_FLOAT_EQ(pets.GetPetConfRate(24).fCdSec, 10);
    // The id -1 from a failed lookup may be passed on and gives rates of 0.
    EXPECT_FLOAT_EQ(pets.GetPetConfRate(-1).fScoreRate, 0);
}

TEST_F(Tables, WavesAreFoundByTheirIds)
{
    // Type 2 stands before type 1 in the file, so a lookup by position would find the wrong one.
    overrideAsset("waves.xml", R"(<r><mapType id="2"/><mapType id="1"><mapIndex id="6">
        <runNum n="1" at="10" y="100"/><runNum n="2" at="20" y="200"/></mapIndex></mapType></r>)");
    LevelConfig::InitParseXml("waves.xml");
    LevelConfig::RunNum wave;
    EXPECT_TRUE(LevelConfig::GetMapIndexInfo(1, 6, 2, wave));
    EXPECT_FALSE(LevelConfig::GetMapIndexInfo(1, 6, 4, wave));
    EXPECT_FALSE(LevelConfig::GetMapIndexInfo(2, 6, 1, wave));
    EXPECT_FALSE(LevelConfig::GetInfiniteMapIndexInfo(1, 6, 1, wave));
    // The three failed lookups left wave untouched, so it still holds what the first one wrote.
    EXPECT_EQ(wave.nTriggerDis, 20);
    EXPECT_EQ(wave.nHeight, 200);
}

TEST_F(Tables, AnEndlessListPlaysInOrderAndThenAtRandom)
{
    // Names may be separated by blanks and line breaks, and the trailing comma adds no entry.
    overrideAsset("gkTMX/infiniteTMX_QG.txt", "a.tmx, b.tmx,\nc.tmx,\n");
    overrideAsset("maps.xml", "<maps/>");
    MapConfig::initMap("maps.xml");
    EXPECT_EQ(MapConfig::getInfiniteRandTmx(0), "") << "no list has been chosen";

    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Contest);
    EXPECT_EQ(MapConfig::getInfiniteRandTmx(1), "b.tmx");
    std::set<std::string> later;
    // Positions from 3 on lie past the three names and are drawn at random. If the draws are even,
    // 37 of them miss one of the names about once in a million runs.
    for (int index = 3; index < 40; ++index)
        later.insert(MapConfig::getInfiniteRandTmx(index));
    EXPECT_THAT(later, ElementsAre("a.tmx", "b.tmx", "c.tmx"));
}

TEST_F(Tables, ASecondEndlessRunHasAllItsSceneryChangesAgain)
{
    InfiniteCBg changes;
    PlayerData* run = PlayerData::getInstance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first attempt removed a change and raised the speed to 10; rewinding has to restore
        // both, the first change at 500 and the speed of 8.
        run->rewindEndlessRun();
        EXPECT_EQ(run->m_nInfiniteSpeed, 8);
        ASSERT_NE(changes.GetFirstICBg(), nullptr);
        EXPECT_EQ(changes.GetFirstICBg()->nDistance, 500);
        changes.PopICBg();
        run->m_nInfiniteSpeed += 2;
    }
    // The second attempt has already removed one, so 12 more empty the list of 13.
    for (int left = 12; left > 0; --left)
        changes.PopICBg();
    EXPECT_EQ(changes.GetFirstICBg(), nullptr);
}

TEST_F(Tables, LaterLevelsPayAndCostMore)
{
    CoinConfData levels;
    levels.Init();
    // Gold is 150 + 50 * level, as in 150 + 50 * 18 = 1050. Level 31 is past the table: it pays
    // nothing and costs 1000 lives.
    for (const auto& [level, gold, lives] :
         {std::array{1, 200, 1}, {18, 1050, 1}, {19, 1100, 2}, {30, 1650, 3}, {31, 0, 1000}}) {
        EXPECT_EQ(levels.GetCoinByLv(level), gold);
        EXPECT_EQ(levels.GetTili(level), lives);
    }
}

TEST_F(Tables, MisusingASingleInstanceIsOnlyLogged)
{
    EXPECT_EQ(CoinConfData::getInstance(), nullptr);
    {
        // The later object takes over as the instance. Locals are destroyed in reverse, so second
        // clears it and first then finds none, which is logged.
        CoinConfData first;
        CoinConfData second;
        EXPECT_EQ(CoinConfData::getInstance(), &second);
    } // The first goes last, when there is no instance left.
    // The messages contain line numbers of Singleton.h, so moving code in that header changes the
    // texts expected here.
    for (const char* line : {"Singleton.h function:getInstance line:12", "Singleton.h function:CSingleton line:19",
                             "Singleton.h function:~CSingleton line:25"})
        EXPECT_EQ(countLogged(line), 1) << line;
}

TEST(Formulas, GiveTheKnownValues)
{
    const Formula f;
    // Bonuses are added up before they multiply: getHp gives 100 * (1 + 1 + 2 + 3 + 4 + 5) = 1600.
    // Magnet time stops at 0 while immunity time may go negative. Three stars start at 80 of 100
    // and two at 50. The largest endless score exceeds a 32-bit int.
    const std::pair<float, float> cases[]{
        {f.getMagnetTime(150, 0, 0.5f, 0, 0), 225},
        {f.getMagnetTime(-10, 1, 1, 1, 1), 0},
        {f.getImmunityTime(-10, 1, 0, 0, 0), -20},
        {f.getHp(100, 1, 2, 3, 4, 5), 1600},
        {f.getCoin(100, 1, 2, 3, 4, 5, 6), 2200},
        {f.getHurt(100, 0.15f, 0, 0.3f, 0), 55},
        {f.genFlyObjRate(10, 0, 0, 40, 0), 14},
        {f.getDelCD(60, 0.5f, 10, 0, 0), 49},
        {f.getDelCD(10, 15, 0, 0, 0), 0},
        {f.getAwardStar(100, 80), 3},
        {f.getAwardStar(100, 79), 2},
        {f.getAwardStar(100, 50), 2},
        {f.getAwardStar(100, 49), 1},
        {f.getScoreByInfinite(2999, 95, 4, 19), 25},
        {f.getScoreByInfinite(-5000, 0, 0, 0), 0},
        {f.getScoreByInfinite(100'000'000, 0, 0, 0), 5'000'050'000.0f},
        {f.getScoreByLv(200, 1, 9000, 150, 3, 25), 264},
    };
    // The distance from the array's start gives the number of the failing case.
    for (const auto& entry : cases)
        EXPECT_FLOAT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

} // namespace
