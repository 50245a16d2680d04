// Run by bench.sh, which passes the time of the start and the bare program's three figures.

#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Loading/GameLoading.h"
#include "Loading/LoadConf.h"
#include "Measures.h"
#include "tests/autoplay/Autoplayer.h"
#include "tests/support/GameSession.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <numeric>

namespace {

constexpr int kMinute = 60 * 60;
/// The game's own memory beside its picture caches: code, fonts, scenes, maps and the run's landscapes, which come to
/// 78 MB at the return to the menus.
constexpr double kGameBesideItsCaches = 80;
constexpr int kMenuSheets = 67;
constexpr int kRunSheets = 29;

void report(const char* what, double figure, const char* relation, double target)
{
    const bool isMet = relation[0] == '>' ? figure >= target : figure <= target;
    std::printf("%-52s %9.2f  %s %8.2f  %s\n", what, figure, relation, target, isMet ? "ok" : "SHORT");
    std::fflush(stdout);
}

/// Once decoded, as the caches hold them.
std::vector<double> megabytesOf(const LoadConf::FileNames& pictures)
{
    std::vector<double> sizes;
    for (const std::string& file : pictures) {
        const Image picture = Image::measure(files().fullPath(file)).value();
        sizes.push_back(picture.width() * picture.height() * sizeof(Color) / 1048576.0);
    }
    return sizes;
}

/// What the picture caches hold on the way back from a run, where the process is largest: the menus' sheets, kept
/// through the run, the run's, kept after it, and the menus' single pictures, loaded again, with a second copy of the
/// largest of these, decoded beside the one that goes to the graphics card. 12 + 19 + 19 + 8 = 57 MB.
double cachedOnTheWayBack()
{
    const LoadConf& lists = *LoadConf::getInstance();
    const std::vector<double> pictures = megabytesOf(lists.getUIPngFileNameDeq());
    double held = std::ranges::max(pictures);
    for (const std::vector<double>& list :
         {megabytesOf(lists.getUIFileNameDeq()), megabytesOf(lists.getBattleUIFileNameDeq()), pictures})
        held = std::accumulate(list.begin(), list.end(), held);
    return held;
}

/// Blocks in use, with the large ones that have mappings of their own, such as most pictures.
double heapMegabytes()
{
    const struct mallinfo2 usage = mallinfo2();
    return (usage.uordblks + usage.hblkhd) / 1048576.0;
}

class Bench : public GameSession {
public:
    Bench() : GameSession({.serverPort = kNoServer, .graphics = true})
    {
        store().setBool(StoreKey::IsNewbie, true);
        store().setInt(StoreKey::LastSignInShownDay, wallClock().localTime().tm_mday);
        store().setInt(StoreKey::RideIndex, 5);
        store().setBool(StoreKey::IsRide, true);
        store().setString(StoreKey::SelectedPet, "1_0");
    }

    void draw()
    {
        runtime().draw();
        glFinish();
    }

    /// Returns the seconds that it would take at 60 frames a second, as a share of one frame for each sheet.
    double load(Scene* loading, int sheets)
    {
        director().replaceScene(loading);
        double milliseconds = 0;
        do
            milliseconds += std::max(millisecondsOf([this] { step(), draw(); }), 1000.0 / 60);
        while (runningScene() == loading);
        return milliseconds / (sheets * 1000.0 / 60);
    }

    double startEndless()
    {
        PlayerData::getInstance()->setInfinite(true, AllSceneSec::Normal);
        return load(GameLoading::scene(), kRunSheets);
    }

    double medianMenuFrame()
    {
        wait(2);
        std::vector<double> frames(120);
        std::ranges::generate(frames, [this] { return millisecondsOf([this] { step(), draw(); }); });
        return percentile(frames, 0.5);
    }

    /// The milliseconds of each frame of a run that always has a magnet, often a rush, and is revived when it dies.
    std::vector<double> busyFrames(int count, bool drawn)
    {
        std::vector<double> frames;
        for (int frame = 0; frame < count; ++frame) {
            GamePlayScene& run = *GamePlayScene::current();
            if (Autoplayer::isRunOver())
                run.roleReLive();
            if (frame % 120 == 0 && !run.m_bPauseRun)
                run.m_pPlayer->addMagnet();
            if (frame % 600 == 0 && !run.m_bPauseRun)
                run.startRush(50);
            m_player.play();
            frames.push_back(millisecondsOf([&] { step(), drawn ? draw() : void(); }));
            mostDrawCalls = std::max(mostDrawCalls, drawn ? Renderer::instance().drawCalls() : 0);
        }
        return frames;
    }

    /// Seconds at 60 frames a second, from leaving a run until the menus show.
    double returnFromRun()
    {
        leaveRun();
        double milliseconds = 0;
        const Scene* loading = nullptr;
        do {
            milliseconds += std::max(millisecondsOf([this] { step(), draw(); }), 1000.0 / 60);
            loading = loading ? loading : runningScene();
        } while (runningScene() == loading);
        return milliseconds / 1000;
    }

    void leave()
    {
        leaveRun();
        until("StartScene");
    }

    int mostDrawCalls = 0;

private:
    Autoplayer m_player;
};

void measureMenus(Bench& game, double bareFrame)
{
    report("first loading scene, times a frame for each sheet",
           game.load(GameLoading::preLoadScene(LoadMode::Title), kMenuSheets), "<=", 1.25);
    report("title menu frame, ms", game.medianMenuFrame(), "<=", 2.5 * bareFrame);
    game.tap("btnContain>btnStart");
    report("pre-run screen under its gift offer, ms", game.medianMenuFrame(), "<=", 2.5 * bareFrame);
    game.load(GameLoading::preLoadScene(LoadMode::Chapters), 1);
    report("chapter ring frame, ms", game.medianMenuFrame(), "<=", 2.5 * bareFrame);
}

void measureRun(Bench& game, double bareFrame)
{
    report("run's loading scene, times a frame for each sheet", game.startEndless(), "<=", 1.25);
    const std::vector<double> drawn = game.busyFrames(2 * kMinute, true);
    report("drawn frame of a busy run, ms", percentile(drawn, 0.5), "<=", 1.5 * bareFrame);
    report("its 99.9th percentile, ms", percentile(drawn, 0.999), "<=", 3 * percentile(drawn, 0.5));
    report("most draw calls", game.mostDrawCalls, "<=", 60);
    const std::vector<double> logic = game.busyFrames(kMinute, false);
    report("game logic, times real time", 60'000 / std::accumulate(logic.begin(), logic.end(), 0.0), ">=", 100);
}

void measureGrowth(Bench& game)
{
    const double earlyFrame = percentile(game.busyFrames(5 * kMinute, false), 0.5);
    const double earlyHeap = heapMegabytes();
    for (int minute = 0; minute < 50; ++minute)
        game.busyFrames(kMinute, false);
    report("logic frame after an hour, share of the first",
           percentile(game.busyFrames(5 * kMinute, false), 0.5) / earlyFrame, "<=", 1.2);
    report("heap growth in that hour, MB", heapMegabytes() - earlyHeap, "<=", 1);

    game.leave();
    const int nodes = Node::liveCount();
    const double heap = heapMegabytes();
    for (int trip = 0; trip < 200; ++trip) {
        director().replaceScene(GameLoading::scene());
        game.waitFor([] { return GamePlayScene::current() != nullptr; });
        game.busyFrames(60, false);
        game.leave();
    }
    report("more nodes after 200 trips", Node::liveCount() - nodes, "<=", 0);
    report("heap growth in those trips, MB", heapMegabytes() - heap, "<=", 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 1;
    const double bareFrame = std::atof(argv[2]);
    std::printf("The bare program: %.2f ms a frame, %.2f s to the first, %.0f MB.\n", bareFrame, std::atof(argv[3]),
                std::atof(argv[4]));

    Bench game;
    game.launch();
    game.step();
    game.draw();
    report("launch to first frame, s", epochSeconds() - std::atof(argv[1]), "<=", std::atof(argv[3]) + 0.3);
    measureMenus(game, bareFrame);
    measureRun(game, bareFrame);
    report("return from a run to the menus, s", game.returnFromRun(), "<=", 0.6);
    report("peak memory without sound, MB", peakMegabytes(),
           "<=", std::atof(argv[4]) + kGameBesideItsCaches + cachedOnTheWayBack());
    game.startEndless();
    measureGrowth(game);
}
