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
    /// Stores one more of the pet.
    static void GenPet(int type, int index);
    /// The owned-pet list with one more of the pet: the count of its entry goes up, or an entry is appended.
    static std::string ParsePetData(const std::string& list, int type, int index);

private:
    void onClickXB(Node* sender);
    void onClickFreeXB(Node* sender);
    /// Tells the player when a prize of the chest would not fit.
    static bool hasRoom();
    void startOpening();
    void showOpening(bool opening);
    /// Lights the prize of that award on the board, and no other.
    void markWon(int awardId);
    void finishActionCallback();
    /// Shows the award that the hunt has paid.
    void XbCallback();
    void _updateBtn() { updateWnd(); }

    Node* m_pStage = nullptr;
    /// The board of prizes, on which the last hunt's prize is lit.
    Node* m_pPrizes = nullptr;
    Widget* m_pPaidButton = nullptr;
    Widget* m_pFreeButton = nullptr;
    Label* m_pCountLabel = nullptr;
    /// Null unless a hunt has been paid for and its award is still to be shown.
    Layout* m_pOpening = nullptr;
    int m_nAward = kNoAward;
};
