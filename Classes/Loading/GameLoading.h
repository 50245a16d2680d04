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
    struct Queue {
        LoadConf::FileNames toRequest;
        int outstanding = 0;

        void fill(const LoadConf::FileNames& files);
    };
    using Completion = void (GameLoading::*)(Texture*);

    void showTipAndRunner();
    void loadingGameInterface();
    void ClearBattleUI();
    void loadingUI();
    void loadingUI1();
    bool requestNext(Queue& queue, Completion completion);
    void preloadUIPngSourceCallabck(Texture* texture);
    void preloadUISourceCallabck(Texture* texture);
    void progressLoadCallback(Texture* texture);
    void loadCompleteInterface();
    void _LoadUI();
    void loadCompleteGame();

    int m_nLoadMode = LoadMode::Run;
    Label* m_pTipLabel = nullptr;
    Queue m_dqUIFileName;
    Queue m_dqUIPngFileName;
    Queue m_dqBattleFileName;
};
