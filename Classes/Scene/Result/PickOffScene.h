#pragma once

#include "Prelude.h"

/// The result floor. It pays what a run has earned as it opens and counts it up; its button tells the server and leaves
/// the run.
class PickOffScene : public Layer {
public:
    static PickOffScene* create() { return make<PickOffScene>(); }
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void closeUI(Node* sender);
    /// Once a match's result is out, the back key leaves without its verdict.
    void onKeyReleased(Key key) override;
    /// The server has answered a ladder match.
    void SubmitTtDataCallback();
    /// The server has answered a versus match.
    void SubmitDuizhanDataCallback();

private:
    void initUI();
    void showRole();
    static int goldAward();
    void recordBestScore();
    void ShowStarCallback(float dt);

    void settle();
    void OverHjMode();
    void OverZsMode();
    void OverTianTi();
    void OverDuizhan1() { OverDuizhan(0); }
    void OverDuizhan2() { OverDuizhan(1); }
    void OverDuizhan3() { OverDuizhan(2); }
    void OverDuizhan4() { OverDuizhan(3); }
    void OverDuizhan(int room);
    void showMatchResult(int opponentScore);
    static bool isMatch();
    bool isWaitingForVerdict() const;
    void claimBackKey();
    bool hasLostVersus() const;
    /// Sends the ladder's or the versus room's result under the wait overlay. It pays nothing.
    void submitMatch();

    /// Counts `shown` up to `target` by `step`, which grows by `stepGrowth`. Returns whether it has arrived.
    static bool countUp(Node& holder, int style, int& shown, int target, int& step, int stepGrowth);

    // The steps of the three counters, which every floor starts again.
    static int _sAddCoin;
    static int _sAddDistance;
    static int _sAddScore;

    InputListener* m_pBackKey = nullptr;
    Node* m_pRoot = nullptr;
    Node* m_pTextAward = nullptr;
    Node* m_pTextDistance = nullptr;
    Node* m_pTextHistoryMaxScore = nullptr;
    Node* m_pTextCurScore = nullptr;
    std::array<Node*, 3> m_pStar{};
    int m_nDistance = 0;
    int m_nAwardGold = 0;
    int m_nScore = 0;
    int m_nShowScore = 0;
    int m_nShowDistance = 0;
    int m_nShowGold = 0;
    int m_nStars = 0;
    bool m_bCountOver = false;
    /// The button has been pressed: the result is sent, and a match's award paid.
    bool m_bSettled = false;
    bool m_bVerdictShown = false;
};
