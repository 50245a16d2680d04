#pragma once

#include "Prelude.h"

/// The result floor. It counts up what a run has earned, and on its button pays, tells the server and leaves the run.
class PickOffScene : public Layer {
public:
    static PickOffScene* create() { return make<PickOffScene>(); }
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void closeUI(Node* sender);
    /// The server has answered a ladder match.
    void SubmitTtDataCallback();
    /// The server has answered a versus match.
    void SubmitDuizhanDataCallback();

private:
    /// A number that runs up to its target in ever larger steps.
    struct Counter {
        Node* holder = nullptr;
        int style = 0;
        int target = 0;
        int step = 0;
        int stepGrowth = 0;
        int shown = 0;

        /// Returns whether it has arrived.
        bool advance();
    };

    void initUI();
    void showRole();
    static int goldAward();
    void recordBestScore();
    void ShowStarCallback(float dt);

    void settle();
    void OverHjMode();
    void OverZsMode();
    void OverTianTi();
    void OverDuizhan(int room);
    void showMatchResult(int opponentScore);

    Node* m_pRoot = nullptr;
    std::array<Node*, 3> m_pStar{};
    std::array<Counter, 3> m_counters;
    int m_nAwardGold = 0;
    int m_nDistance = 0;
    int m_nScore = 0;
    int m_nStars = 0;
    bool m_bCountOver = false;
    /// The awards are paid and the result is sent.
    bool m_bSettled = false;
};
