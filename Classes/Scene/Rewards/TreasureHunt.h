#pragma once

#include "GameData/GameData.h"

/// The lottery. It is hidden, not removed, when the player leaves it.
class TreasureHunt : public Layer {
public:
    static constexpr std::string_view kName = "TreasureHunt";
    static constexpr int kNoAward = -1;

    static TreasureHunt* create() { return make<TreasureHunt>(); }
    bool init() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    /// Offers a free hunt while some are left today, and otherwise a paid one.
    void updateWnd();

    /// Draws an award id by weight.
    static int Gen(const std::vector<_tagWeights>& weights);

private:
    void onClickXB(Node* sender);
    void onClickFreeXB(Node* sender);
    void startOpening();
    void showOpening(bool opening);
    void finishActionCallback();
    void XbCallback();

    Node* m_pStage = nullptr;
    Widget* m_pPaidButton = nullptr;
    Widget* m_pFreeButton = nullptr;
    Label* m_pCountLabel = nullptr;
    /// Null unless a hunt has been paid for and awaits its award.
    Layout* m_pOpening = nullptr;
};
