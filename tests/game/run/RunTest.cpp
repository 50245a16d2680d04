/*
 * Builds the fixture behind the run tests: it replaces the game's map lists and wave tables with
 * generated ones, stores the player's selection, opens the play scene and waits for the landing.
 * start() must come first, since the other helpers act on the current scene. They advance the game
 * frame by frame until a condition holds, and several throw when it does not come in time.
 */
#include "RunTest.h"

#include "GameData/GameData.h"
#include "Loading/GameLoading.h"

void RunTest::writeTables(const Course& course, const RunSetup& setup)
{
    const auto writeMap = [this](const char* name, const Course& content) {
        // The run's number is part of the file name, so a second start() in one test gets new maps
        // instead of a name used before.
        const std::string file = formatText("maps/%s%d.tmx", name, m_runs);
        overrideAsset(file, content.tmx());
        return file;
    };
    overrideAsset(Course::kTileSetFile, Course::tileSet());
    const std::string first = writeMap("fixture", course);
    const std::string level = writeMap("level", Course(40));
    std::string onward;
    // The course is followed by 200 flat segments, so a run does not reach the end of the list in
    // a test.
    for (int segment = 0; segment < 200; ++segment)
        onward += "," + level;

    std::string sections;
    // Each section lists the same two maps, so the section chosen changes only its number.
    for (int section = 1; section <= setup.sections; ++section)
        sections +=
            formatText(R"(<mapIndex id="%d" maps="9" runway="%d" goal="%d" target="%d">
                                  <map id="1" file="%s"/><map id="2" file="%s"/></mapIndex>)",
                       section, setup.runway, static_cast<int>(setup.goal), setup.target, first.c_str(), level.c_str());
    overrideAsset("otherPng/mapconfig1.xml", formatText(R"(<maps><mapType id="1" sections="%d">%s</mapType></maps>)",
                                                        setup.sections, sections.c_str()));
    overrideAsset("gkTMX/infiniteTMX.txt", level + "," + first + onward);
    overrideAsset("gkTMX/newbieGuideTxt.txt", first + onward);
    overrideAsset("gkTMX/skyGK.txt", "gkTMX/fixtureSky.txt");
    overrideAsset("gkTMX/fixtureSky.txt", writeMap("sky", setup.sky) + "," + level);

    std::string waves = R"(<waves><mapType id="1"><mapIndex id="1">)";
    // Waves are numbered from 1 in the order given: {5, 200} and {5, 500} become waves 1 and 2,
    // both at distance 5. The same text serves both tables.
    for (int number = 1; const auto& [distance, height] : setup.missiles)
        waves += formatText(R"(<runNum wave="%d" distance="%d" height="%d"/>)", number++, distance, height);
    for (const char* file : {"otherPng/levelconfig.xml", "otherPng/missileConf.xml"})
        overrideAsset(file, waves + "</mapIndex></mapType></waves>");
}

namespace {

/// What the loading scenes would have done on the way to a run.
void loadSheets()
{
    const LoadConf& lists = *LoadConf::getInstance();
    for (const LoadConf::FileNames& sheets : {lists.getUIFileNameDeq(), lists.getBattleUIFileNameDeq()}) {
        // Swaps the picture's extension for that of its sheet description: a.png becomes a.plist.
        for (const std::string& picture : sheets)
            spriteFrames().addSheet(picture.substr(0, picture.rfind('.')) + ".plist");
    }
    GameLoading::m_bFinishUILoading = true;
}

} // namespace

void RunTest::start(const Course& course, const RunSetup& setup)
{
    // The game is launched and its sheets are loaded once per test; later calls only replace the
    // scene.
    if (++m_runs == 1) {
        launch();
        loadSheets();
    }
    writeTables(course, setup);
    store().setInt(StoreKey::RoleIndex, setup.role);
    store().setInt(StoreKey::RideIndex, setup.ride);
    store().setString(StoreKey::SelectedPet, setup.pet);
    // The stored value is the role's number plus one, because 0 stands for no companion.
    store().setInt(StoreKey::SelectedCompanion, setup.companion ? setup.role + 1 : 0);
    GameLoading::create()->loadingStartInterface();

    const bool isEndless = setup.kind == RunKind::Endless;
    GameData::getInstance()->SetLvIdCache(1);
    GameData::getInstance()->SetCurSelMode(setup.mode.value_or(isEndless ? GameMode::Endless : GameMode::Level));
    // Clearing comes first, as the speed, kind and section set below would otherwise be lost.
    record().clearData();
    record().SetCurSpeed(7);
    record().setInfinite(isEndless, isEndless ? AllSceneSec::Normal : AllSceneSec::None);
    record().m_bIsGuide = setup.kind == RunKind::Guide;
    record().m_nSection = setup.section;
    director().replaceScene(GamePlayScene::GameScene(0, setup.section, setup.runway));
    step();
    land();
    // Sounds from the start and the landing are dropped, so timesPlayed() counts from here.
    soundsPlayed().clear();
}

int RunTest::countTagged(int tag)
{
    return static_cast<int>(std::ranges::count(run().children(), tag, &Node::tag));
}

Node* RunTest::object(int tag)
{
    for (TileMap* segment : run().m_pMapArray) {
        for (Node* node : segment->children()) {
            // Asking for Enemy matches any enemy tag. Hidden nodes are passed over, so a test can
            // take null to mean destroyed.
            if (node->isVisible() && (node->tag() == tag || (tag == RunTag::Enemy && RunTag::isEnemy(node->tag()))))
                return node;
        }
    }
    return nullptr;
}

void RunTest::runTo(float column)
{
    // Columns count from the segment in front at the time of the call. The reference keeps that
    // segment alive even if the run drops it during the wait.
    const RefPtr<TileMap> segment = run().m_pMapArray.front();
    if (!waitFor([&] { return runner().x() - segment->x() >= column * kTileSize; }))
        throw std::runtime_error(formatText("the runner did not reach column %g", column));
}

void RunTest::touch(Vec2 location)
{
    // Press and release fall in the same frame, and the step lets the game react before the caller
    // looks.
    director().events().touchBegan(0, location);
    director().events().touchEnded(0, location);
    step();
}

void RunTest::land()
{
    if (!waitFor([] { return runner().isOnGround(); }, 3))
        throw std::runtime_error("the runner did not land");
}

void RunTest::die()
{
    runner().m_nBlood = 0;
    until(kCarryOn);
}

void RunTest::enterBonusScene()
{
    const GamePlayScene* below = &run();
    runner().m_nEnergy = 100;
    // run() returns the current scene, so a new address means that the bonus scene has opened.
    // From then on run() and runner() refer to it.
    if (!waitFor([&] { return &run() != below; }, 3))
        throw std::runtime_error("the bonus scene did not open");
}
