#pragma once

#include "Loading/LoadConf.h"
#include "Prelude.h"

/// Where a loading scene leads.
namespace LoadMode {
enum : int { Run = 1, Title, Chapters, StartScreen };
}

inline constexpr std::string_view kMenuMusic = "interfaceBgSound.mp3";
inline constexpr std::string_view kRunMusic = "gamePlayBgSound.mp3";

/// If music is on: silences everything, then loops the tune at the game's usual volumes.
void startMusic(std::string_view file);

/// The one way between the menus and a run. It asks for one texture a frame, and when all have come it builds the
/// next scene.
class GameLoading : public Layer {
public:
    static GameLoading* create() { return make<GameLoading>(); }
    /// Leads to the run that `PlayerData` describes.
    static Scene* scene() { return preLoadScene(LoadMode::Run); }
    static Scene* preLoadScene(int mode);

    /// The work of the launch: first-play values, sounds, progress, tables and the current selection.
    void loadingStartInterface();

    void onEnter() override;
    void update(float dt) override;

    static Dictionary tipsDic;
    /// The menus' sheets are in the caches.
    static bool m_bFinishUILoading;
    static bool m_sbFinishFristLoading;

private:
    using Completion = void (GameLoading::*)(Texture*);

    void showTipAndRunner();
    void loadingGameInterface();
    void ClearBattleUI();
    void loadingUI();
    void loadingUI1();
    void requestNext(LoadConf::FileNames& queue, bool& requesting, Completion completion);
    void preloadUIPngSourceCallabck(Texture* texture);
    void preloadUISourceCallabck(Texture* texture);
    void progressLoadCallback(Texture* texture);
    void loadCompleteInterface();
    void _LoadUI();
    void loadCompleteGame();

    int m_nLoadMode = LoadMode::Run;
    Label* m_pTipLabel = nullptr;

    // Three queues: the names not yet asked for, whether there are any, how many there were and how many have come.
    LoadConf::FileNames m_dqUIFileName;
    bool m_bUIFileLoading = false;
    int m_nUIFileTotal = 0;
    int m_nUIFileLoaded = 0;
    LoadConf::FileNames m_dqUIPngFileName;
    bool m_bUIPngLoading = false;
    int m_nUIPngTotal = 0;
    int m_nUIPngLoaded = 0;
    LoadConf::FileNames m_dqBattleFileName;
    bool m_bBattleLoading = false;
    int m_nBattleTotal = 0;
    int m_nBattleLoaded = 0;
};
