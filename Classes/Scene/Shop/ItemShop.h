#pragma once

#include "Bridge/Pay_SDK.h"
#include "GameData/Money.h"
#include "Prelude.h"

struct ShopItem {
    Money price;
    std::string_view nameImage;
    int purchaseEvent = StatEvent::None;
    int selectionEvent = StatEvent::None;
};

/// A scrolling row of items that are bought after a confirmation, and of which one is the current one.
class ItemShop : public Layer {
public:
    bool init() override;
    void onEnter() override;

protected:
    static constexpr int kNoItem = -1;

    struct Design {
        std::string_view name;
        std::string_view layout = "res/csb/chooseRole.csb";
        /// The layout's title that belongs to another shop.
        std::string_view foreignTitle = {};
        std::uint8_t dimming = 200;
        /// Followed by the index + 1, the key of an item's description.
        std::string_view descriptionKey = {};
        Align descriptionAlign = Align::Center;
        std::string_view buyTexts;
        /// Without these the items have no introduction.
        std::string_view introductions = {};
        float cancelButtonDrop = 30;
        /// On "BG"; without it, by the window's top right corner.
        std::optional<Vec2> closeButton = Vec2{1180, 510};
        std::vector<ShopItem> items;
    };

    explicit ItemShop(Design design) : m_design(std::move(design)) {}

    virtual bool isOwned(int index) const = 0;
    virtual void addOwned(int index) = 0;
    virtual int storedSelection() const = 0;
    virtual void addFigure(Node& panel, int index) = 0;
    /// An owned item was tapped, or has just been bought.
    virtual void select(int index) = 0;

    /// The handler of a cell.
    void chooseItem(Node* sender);
    bool isMarked(int index) const { return m_vecSelectMark[index]->isVisible(); }
    /// Moves the marks to the item, or takes them away, and reports the choice.
    void markChosen(int index);

private:
    void initUI();
    void addCell(int index);
    void addDescription(Node& cell, int index);
    void updateWndData();
    void showMarks(int index);
    /// A dimmed screen with a panel that shows the item's offer.
    Node* addOfferWindow(int index, void (ItemShop::*accept)(Node*), void (ItemShop::*decline)(Node*), float drop);
    bool isShortfallOpen();
    void offer(int index, bool forDiamonds);
    void openShortfall(int index);

    void goldbuy(Node* sender) { offer(sender->tag(), false); }
    void diamondbuy(Node* sender) { offer(sender->tag(), true); }
    void BuySuccess(Node* sender);
    void BuyCancle(Node* sender);
    void goldLess(Node* sender);
    void gold_diamondReturn(Node* sender);
    void introduce(Node* sender);
    void showTip(float dt);
    void closeUI(Node* sender);

    const Design m_design;
    Dictionary m_buyTexts;
    Node* m_pBG = nullptr;
    std::vector<Node*> m_vecSelectMark;
    std::vector<Node*> m_vecSelectTag;
    std::vector<Node*> m_vecIntroduce;
    std::vector<Node*> m_vecBuySure;
    bool m_bGoldShortfall = false;
};
