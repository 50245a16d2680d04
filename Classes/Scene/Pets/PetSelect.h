#pragma once

#include "GameData/Money.h"
#include "Scene/Pets/PetAllIllustrated.h"
#include "Scene/Pets/PetCollection.h"
#include "Scene/Pets/PetUnit.h"

struct Egg {
    Money price;
    int purchaseEvent;
    std::string_view container;
    std::string_view idleAnimation;
    std::string_view hatchAnimation;
    /// Each entry is as likely as any other.
    std::vector<int> petTypes;

    OwnedPet draw() const;
};

extern const Egg kDiamondEgg;
extern const Egg kGoldEgg;

/// The player's pets, of which one may run along, and the eggs that new ones hatch from.
class PetSelect : public Layer, public CPetSelectCallBack, public CPetTJCallback {
public:
    static PetSelect* create() { return make<PetSelect>(); }
    bool init() override;
    void onExit() override;

    void Callback_Index(int type, int id, PetUnit* cell) override;
    void callback_petTJSelect(int type, int id) override;

private:
    void initUI();
    void initEgg(const Egg& egg, void (PetSelect::*buy)(Node*));
    void initData();
    static Layout* getNodeAction(std::string_view file);
    void showInList(const OwnedPet& pet);
    void sortAllUnitList();
    /// An empty key for none.
    void choose(const std::string& key);

    void buyEgg(const Egg& egg);
    /// Whether the balance covers the egg. If not, it opens the dialog that sells more.
    bool costCoinOrDiamond(bool charge);
    void clearTipsCon();
    void showResult(bool revealed);
    void onHatched();
    /// Takes the price and stores the pet together, then shows it. Letting it go takes it out again.
    void initTipsData(int type, int index);
    /// Shows the kept pet in the list.
    void randomDataHandle();
    void endPurchase();
    Node& nestOf(const Egg& egg);
    Layout& hatchOf(const Egg& egg);

    void onDiamondClick(Node*) { buyEgg(kDiamondEgg); }
    void onCoinClick(Node*) { buyEgg(kGoldEgg); }
    void selectOnClick(Node* sender);
    void cancelOnClick(Node* sender);
    void petTJOnClick(Node* sender);
    void onCloseClick(Node* sender);
    void onClickCombine(Node*) { m_combinePanel->setVisible(true); }
    void onCloseCombineTips(Node*) { m_combinePanel->setVisible(false); }

    Node* m_window = nullptr;
    ScrollView* m_list = nullptr;
    Node* m_resultPanel = nullptr;
    Node* m_combinePanel = nullptr;
    /// By `petKey`.
    std::map<std::string, PetUnit*> m_cells;
    /// Set from the start of a hatch until its pet is kept or let go.
    const Egg* m_egg = nullptr;
    /// Set once the pet is paid for and shown.
    std::optional<OwnedPet> m_drawnPet;
};
