#pragma once

#include "Prelude.h"

struct ContestTrack;

/// The weekly contest's screen. When it is built it also pays last week's place awards.
class Qgds_enter : public Layer {
public:
    static constexpr std::string_view kName = "Qgds_enter";

    static Qgds_enter* create() { return make<Qgds_enter>(); }
    bool init() override;
    void onKeyReleased(Key key) override;

    /// What the awaited week list is for: the rank list, or else the award pop-up.
    bool m_bShowRankList = false;

private:
    void initView();
    void ShowEnterAction();
    void PopRankAward(float dt);

    void onStartHjMatch(Node* sender);
    void onStartZsMatch(Node* sender);
    void onAwardHj(Node* sender);
    void onAwardZs(Node* sender);
    void onRankHj(Node* sender);
    void onRankZs(Node* sender);
    void onStartMatch(const ContestTrack& track);
    void onAward(const ContestTrack& track);
    void onRank(const ContestTrack& track);

    Node* m_pHjPanel = nullptr;
    Node* m_pZsPanel = nullptr;
    bool m_bHjAwardPending = false;
    bool m_bZsAwardPending = false;
};
