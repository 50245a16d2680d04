/*
 * Runs three purchase dialogs that share one panel, a scrolling row of cells and a set of checks.
 * Each init describes its look, calls buildPanel and then adds one cell per offer. An offer's
 * index in its table becomes the tag of its button, and buy reads the tag back to find the goods
 * and the event to report. Gold and lives are paid for in diamonds, after canAfford and hasRoom
 * agree, while diamonds come as a pack from Pay_SDK.
 */
#include "Scene/Rewards/ExchangeDialogs.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"
#include "Scene/Windows/TipWnd.h"
#include "utils/NumSprite.h"

namespace {

constexpr float kCellPitch = 300;
constexpr int kTipZ = 1001;

struct Offer {
    std::string_view picture;
    int event = StatEvent::None;
};

// The index is also the one passed to getExchangeGold, which supplies amount and price, so the
// order here must match the order there.
constexpr std::array kGoldOffers{
    Offer{"UI/pic_gold4.png", StatEvent::GoldOffer0}, Offer{"UI/pic_gold2.png", StatEvent::GoldOffer1},
    Offer{"UI/pic_gold1.png", StatEvent::GoldOffer2}, Offer{"UI/pic_gold5.png", StatEvent::GoldOffer3},
    Offer{"UI/pic_gold6.png", StatEvent::GoldOffer4},
};
// The last three offers name no event of their own. For them report sends nothing, and only the
// general LifeExchanged event goes out.
constexpr std::array kLifeOffers{
    Offer{"27.png", StatEvent::LifeOffer0},
    Offer{"UI/pic_life_2.png", StatEvent::LifeOffer1},
    Offer{"28.png", StatEvent::LifeOffer2},
    Offer{"UI/pic_life_4.png"},
    Offer{"UI/pic_life_5.png"},
    Offer{"UI/pic_life_6.png"},
};
// In the order of the pack ids, which buy counts up from Pack::Diamonds1.
constexpr std::array kDiamondPacks{
    Offer{"UI/pic_diamond_15.png", StatEvent::DiamondPack1}, Offer{"UI/pic_diamond_16.png", StatEvent::DiamondPack2},
    Offer{"UI/pic_diamond_17.png", StatEvent::DiamondPack3}, Offer{"UI/pic_diamond_18.png", StatEvent::DiamondPack4},
    Offer{"UI/pic_diamond_19.png", StatEvent::DiamondPack5}, Offer{"UI/pic_diamond_20.png", StatEvent::DiamondPack6},
};

void report(const Offer& offer)
{
    if (offer.event != StatEvent::None)
        Pay_SDK::getInstance()->addStatistics(offer.event);
}

/// Reports the offer and the kind of exchange, hands over the goods for the diamonds, and shows the new balance.
void exchange(const Offer& offer, int exchangeEvent, const std::function<void()>& handOver)
{
    report(offer);
    Pay_SDK::getInstance()->addStatistics(exchangeEvent);
    // Must come before UpdateMoney, which would otherwise show the balance from before the
    // exchange.
    handOver();
    GameData::getInstance()->UpdateMoney();
}

void addSparkle(Node& picture, Vec2 position)
{
    Sprite& sparkle = addSprite(picture, "zhuanshi_xing.png", position, 100);
    sparkle.setScale(0);
    // One round lasts 5.4 seconds, the first 2 of them unseen at scale 0. It ends at 0 again, so
    // the repeat shows no jump.
    sparkle.runAction(forever(sequence(delay(2), scaleTo(1, 1.5f), scaleTo(1, 0.5f), scaleTo(0.2f, 2),
                                       scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1.8f), scaleTo(0.8f, 0))));
}

} // namespace

// Must run before addCell, and before the dialog enters a scene: it sets the pointers that
// addCell, onEnter and update use without a check.
void ExchangeDialog::buildPanel(const Look& look)
{
    addDimmer(*this, 150);
    swallowTouches(*this);
    m_pRoot = &addLayout(*this, "res/csb/addGoldLayer.csb", 1);
    m_pRoot->setPosition(visibleSize().center());
    m_pRoot->setName(look.rootName);
    // onEnter grows the panel from here to full size.
    m_pRoot->setScale(0.1f);

    Node& panel = m_pRoot->child("BG");
    // The layout holds all three titles. The name in the look must equal one of these, or none is
    // shown.
    for (std::string_view title : {"pic_title_diamond", "pic_title_coin", "pic_title_hp"})
        panel.child(title).setVisible(title == look.title);
    m_pList = &panel.child<ScrollView>("ScrollView_1");
    m_pDragHint = &panel.child("dragHint");
    scheduleUpdate();
    addButton(panel, "btnGiftOut.png", {1180, 510}, [this](Node* sender) { closeUI(sender); });
}

Node& ExchangeDialog::addCell(const Look& look, int offer, std::string_view picture, int amount)
{
    Layout& cell = addLayout(*m_pList, look.cellFile);
    cell.setX(kCellPitch * offer);
    // The last cell added sets the scroll width, so offers must be added in rising order. The
    // sixth starts at 5 * 300 = 1500, and the width becomes 1500 plus that of the cell.
    m_pList->setInnerSize({cell.x() + cell.width(), 0});
    addSprite(cell, picture, look.picturePlace).setName("picture");
    addSprite(cell, look.icon, look.iconPlace);
    onClick(cell, "button_1", this, &ExchangeDialog::buy).setTag(offer);

    Node* number = cell.addChild(NumSprite::createWithX(amount, NumStyle::White));
    number->setAnchor(look.amountAnchor);
    number->setPosition(look.amountPlace);
    return cell;
}

void ExchangeDialog::onEnter()
{
    m_pRoot->runAction(scaleTo(0.2f, 1));
    Layer::onEnter();
}

void ExchangeDialog::update(float /*dt*/)
{
    // Checked every frame, so the hint goes away at the end of the list and returns when the
    // player scrolls back.
    m_pDragHint->setVisible(!m_pList->isAtEnd());
}

bool ExchangeDialog::canAfford(int diamonds)
{
    // A balance equal to the price is enough.
    if (diamonds <= GameData::getInstance()->getdiamond())
        return true;
    TipWnd::open(*this, "diamond_tip", kTipZ);
    return false;
}

// Hands `fits` back unchanged, so that it can stand in one condition with canAfford.
bool ExchangeDialog::hasRoom(bool fits, std::string_view fullTip)
{
    if (!fits)
        TipWnd::open(*this, fullTip, kTipZ);
    return fits;
}

void ExchangeDialog::closeUI(Node* /*sender*/)
{
    playClickSound();
    removeFromParent();
}

bool addGOLD::init()
{
    constexpr Look kLook{.rootName = "addGOLD",
                         .title = "pic_title_coin",
                         .cellFile = "res/csb/shop_cube_3.csb",
                         .icon = "21.png",
                         .iconPlace = {45, 320},
                         .picturePlace = {131, 180},
                         .amountPlace = {155, 300},
                         .amountAnchor = {0.5f, 0}};
    buildPanel(kLook);
    for (int offer = 0; offer < std::ssize(kGoldOffers); ++offer) {
        // The values are bound by position: the gold comes first here, but getExchangeLife gives
        // the price first.
        const auto [gold, price] = GameData::getInstance()->getExchangeGold(offer);
        setText(addCell(kLook, offer, kGoldOffers[offer].picture, gold), "Text_1", std::to_string(price));
    }
    return true;
}

void addGOLD::buy(Node* sender)
{
    playClickSound();
    const int offer = sender->tag();
    GameData& data = *GameData::getInstance();
    const auto [gold, price] = data.getExchangeGold(offer);
    // The price is checked first, so a player who lacks both diamonds and room sees one tip, the
    // one about diamonds. The lambda can capture by reference because exchange calls it before
    // returning.
    if (canAfford(price) && hasRoom(data.hasRoomForGold(gold), "gold_full"))
        exchange(kGoldOffers[offer], StatEvent::GoldExchanged, [&] { data.exchangeGold(offer); });
}

bool addLife::init()
{
    // An anchor of {0, 0.5} lets the number run to the right from its place, whereas the {0.5, 0}
    // of the gold dialog centres it there.
    constexpr Look kLook{.rootName = "addLife",
                         .title = "pic_title_hp",
                         .cellFile = "res/csb/shop_cube_3.csb",
                         .icon = "blood.png",
                         .iconPlace = {60, 320},
                         .picturePlace = {131, 200},
                         .amountPlace = {130, 300},
                         .amountAnchor = {0, 0.5f}};
    buildPanel(kLook);
    for (int offer = 0; offer < std::ssize(kLifeOffers); ++offer) {
        // Price first, then lives.
        const auto [price, lives] = GameData::getInstance()->getExchangeLife(offer);
        setText(addCell(kLook, offer, kLifeOffers[offer].picture, lives), "Text_1", std::to_string(price));
    }
    return true;
}

void addLife::buy(Node* sender)
{
    const int offer = sender->tag();
    GameData& data = *GameData::getInstance();
    const auto [price, lives] = data.getExchangeLife(offer);
    if (canAfford(price) && hasRoom(data.hasRoomForLives(lives), "life_full"))
        exchange(kLifeOffers[offer], StatEvent::LifeExchanged, [&] { data.exchangeLife(offer); });
}

bool addDiamond::init()
{
    constexpr Look kLook{.rootName = "addGoldLayer",
                         .title = "pic_title_diamond",
                         .cellFile = "res/csb/shop_cube_1.csb",
                         .icon = "diamond.png",
                         .iconPlace = {50, 320},
                         .picturePlace = {130, 200},
                         .amountPlace = {130, 300},
                         .amountAnchor = {0, 0.5f}};
    buildPanel(kLook);
    for (int offer = 0; offer < std::ssize(kDiamondPacks); ++offer) {
        const int diamonds = GameData::getInstance()->getDiamondTypeNum(offer);
        Node& picture = addCell(kLook, offer, kDiamondPacks[offer].picture, diamonds).child("picture");
        // Moves both sparkles up the diagonal by 15 per offer. The first pack has them at (80, 70)
        // and (30, 50), the sixth, with a shift of 75, at (155, 145) and (105, 125).
        const float shift = 15.0f * offer;
        addSparkle(picture, {shift + 80, shift + 70});
        addSparkle(picture, {shift + 30, shift + 50});
    }
    return true;
}

void addDiamond::buy(Node* sender)
{
    // Relies on the diamond packs having consecutive ids: tag 2 asks for Diamonds1 + 2, the third
    // pack. No diamonds are spent, so canAfford is not asked.
    Pay_SDK::getInstance()->GrantPack(Pack::Diamonds1 + sender->tag(), 1);
    report(kDiamondPacks[sender->tag()]);
}
