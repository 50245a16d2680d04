#pragma once

#include "Prelude.h"

/// A row of offers that stays open through any number of purchases.
class ExchangeDialog : public Layer {
public:
    void onEnter() override;
    void update(float dt) override;

protected:
    /// How one dialog's panel and cells differ from another's.
    struct Look {
        std::string_view rootName;
        std::string_view title;
        std::string_view cellFile;
        std::string_view icon;
        Vec2 iconPlace;
        Vec2 picturePlace;
        Vec2 amountPlace;
        Vec2 amountAnchor;
    };

    void buildPanel(const Look& look);
    /// The offer's picture is the cell's child "picture".
    Node& addCell(const Look& look, int offer, std::string_view picture, int amount);
    /// Tells the player when the diamonds are short.
    bool canAfford(int diamonds);
    /// Tells the player, with the text of `fullTip`, when the goods would not fit.
    bool hasRoom(bool fits, std::string_view fullTip);
    /// The sender's tag is the offer.
    virtual void buy(Node* sender) = 0;

private:
    void closeUI(Node* sender);

    Layout* m_pRoot = nullptr;
    ScrollView* m_pList = nullptr;
    Node* m_pDragHint = nullptr;
};

class addGOLD : public ExchangeDialog {
public:
    static addGOLD* create() { return make<addGOLD>(); }
    bool init() override;

private:
    void buy(Node* sender) override;
};

class addLife : public ExchangeDialog {
public:
    static addLife* create() { return make<addLife>(); }
    bool init() override;

private:
    void buy(Node* sender) override;
};

class addDiamond : public ExchangeDialog {
public:
    static addDiamond* create() { return make<addDiamond>(); }
    bool init() override;

private:
    void buy(Node* sender) override;
};
