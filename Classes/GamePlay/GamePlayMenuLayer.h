#pragma once

#include "Prelude.h"

class gameOverUI;
class PickOffScene;

/// The death board's "carry on".
inline constexpr std::string_view kReliveEvent = "event_relive";
/// A run is being closed.
inline constexpr std::string_view kRunClosedEvent = "event_successOver";
/// Darkens the landscape under the death board.
inline constexpr std::string_view kDeathMask = "deadMaskLayer";

/// Lies over the run layer: the icons of the props brought along, the pause window, the death board and the result.
class GamePlayMenuLayer : public Layer {
public:
    static GamePlayMenuLayer* create() { return make<GamePlayMenuLayer>(); }
    /// The overlay of the running scene, if it has one.
    static GamePlayMenuLayer* current();
    bool init() override;

    /// Null unless the prop was brought into the run and is not yet used up.
    Node* propIcon(int prop) const { return m_pPropIconNode->childByTag(prop); }
    void highlightProp(int prop, bool highlighted);
    void showPauseButton(bool show);

    /// Puts the pause button, the prop icons and the open windows where a run begun at the window's new shape has them.
    void fitToWindow();
    /// Runs `take` with the pause window, its backdrop and its count-down out of sight.
    void withoutPauseWindow(const std::function<void()>& take);

    void InitReliveWnd();
    void closeDeathBoard();
    /// Opens the result floor, once a run.
    void InitSuccessWnd();
    /// Plays the same section again.
    void restart(Node* sender);

    // Buttons that the overlay never shows (GamePlayMenuLayerLegacy.cpp)
    void protect(Node* sender);
    void relive(Node* sender);
    void big(Node* sender);
    void share(Node* sender);
    void showTeahcer();
    void teacherChoose(Node* sender);
    void showLegacyReliveWindow();
    void showOverBoard(bool won);
    void stop(Node* sender);

    /// The server's replies reach the floor through this.
    PickOffScene* m_pPickOffScene = nullptr;

private:
    void addPropIcons();
    void placePropIcons();
    void fitPropIcons();
    void addPauseButton();
    void onRunClosed();
    void openPauseTips(Node* sender);
    void PopPauseBattleWnd();
    void stopHandle(Node* sender);
    void startCountDown();
    void stopEndHandle(Node* lastDigit);
    void closePause();

    Sprite* m_pPropIconNode = nullptr;
    MenuItem* m_pPauseItem = nullptr;
    Node* m_pPauseView = nullptr;
    /// Open, or counting down.
    bool m_bPauseOpen = false;
    gameOverUI* m_pOverUI = nullptr;
    Subscription m_pReliveListener;
    Subscription m_pSuccessListener;

    // Of the buttons that are never shown; the nodes are never made.
    Store* m_pMenuUserDefault = &store();
    Node* m_pShieldButton = nullptr;
    Node* m_pReliveWindow = nullptr;
    ProgressTimer* m_pReliveRing = nullptr;
    Node* m_pNextSectionButton = nullptr;
    std::vector<Node*> m_vecGuidePictures;
};

/// Closes the run and goes back to the screen that it was started from. The pause window, the result floor and the
/// match result all leave this way.
void leaveRun();
/// Adds a window's layout in the middle of the screen, where it takes every touch.
Layout& addRunWindow(Node& parent, std::string_view file, int zOrder);
void placeRunWindow(Node& window);
/// Builds the run layer's section anew, through a fade.
void restartRun(const char* sound);
