/*
 * Runs a shop window from the design that a derived class passes in, while that class answers for
 * ownership, the stored choice and the figures. An item's index ties everything together: it is
 * the tag of its cell and buttons and its place in the vectors of marks, introductions and
 * confirmations. A price button leads through `offer` to the item's confirmation or, if the money
 * falls short, to a shortfall window. An accepted confirmation checks again, pays, records the
 * item and selects it. While the shortfall window is open, taps that choose an item, ask for its
 * price or close the shop are ignored.
 */
#include "Scene/Shop/ItemShop.h"

#include "Scene/Common/Screen.h"
#include "Scene/Shop/Purchases.h"

namespace {

constexpr int kLayoutTag = 1;
constexpr int kIntroductionTextTag = 22;
constexpr int kCellPitch = 300;
constexpr int kNamePlateZ = 11;
constexpr float kIntroductionSeconds = 3;
/// From the panel's top right corner.
constexpr Vec2 kCloseButtonInset{40, 30};
constexpr Color kOfferColor{100, 255, 255};
constexpr std::string_view kOfferPanel = "offerPanel";
constexpr std::string_view kOfferText = "offerText";

void addButton(Node& parent, std::string_view picture, Vec2 position, int tag, std::function<void(Node*)> handler)
{
    Button* button = parent.addChild(Button::create(picture), 0, tag);
    button->setPosition(position);
    button->setOnClick(std::move(handler));
}

} // namespace

bool ItemShop::init()
{
    addDimmer(*this, m_design.dimming)->setName(kBarDimmerName);
    initUI();
    return true;
}

void ItemShop::onEnter()
{
    Layer::onEnter();
    // `initUI` leaves the layout at a tenth of its size and with this tag, so the window grows to
    // full size as it appears.
    childByTag(kLayoutTag)->runAction(scaleTo(0.2f, 1));
}

void ItemShop::initUI()
{
    // Loaded before the loop below, in which `addOfferWindow` reads the text of each item.
    m_buyTexts = Dictionary::load(m_design.buyTexts);
    Layout& layout = addLayout(*this, m_design.layout, 1);
    layout.setTag(kLayoutTag);
    layout.setName(m_design.name);
    layout.setPosition(visibleSize().center());
    layout.setScale(0.1f);

    m_pBG = &layout.child("BG");
    if (Node* title = m_design.foreignTitle.empty() ? nullptr : m_pBG->childByName(m_design.foreignTitle))
        title->setVisible(false);
    const int count = static_cast<int>(m_design.items.size());
    // The width follows the number of items: six of them need 1800.
    m_pBG->child<ScrollView>("ScrollView_1").setInnerSize({static_cast<float>(kCellPitch * count), 0});
    // Cells and confirmations are added in index order, because the vectors are later read by that
    // index.
    for (int index = 0; index < count; ++index) {
        addCell(index);
        Node* confirmation =
            addOfferWindow(index, &ItemShop::BuySuccess, &ItemShop::BuyCancle, m_design.cancelButtonDrop);
        confirmation->setVisible(false);
        swallowTouches(*confirmation);
        m_vecBuySure.push_back(confirmation);
    }
    // Waits until every cell has added its marks. It goes around `markChosen`, so that opening the
    // shop does not report a choice.
    showMarks(storedSelection());
    updateWndData();
    const Vec2 corner{m_pBG->width() - kCloseButtonInset.x, m_pBG->height() - kCloseButtonInset.y};
    // Without a place of its own the button goes by the corner: on a panel of 1000 by 600 that is
    // 960, 570.
    const Vec2 closePlace = m_design.closeButton.value_or(corner);
    addButton(*m_pBG, "btnGiftOut.png", closePlace, kNoTag, [this](Node* sender) { closeUI(sender); });
}

void ItemShop::addCell(int index)
{
    const ShopItem& item = m_design.items[index];
    Layout& cell = addLayout(m_pBG->child("ScrollView_1"), "res/csb/shop_cube_2.csb");
    cell.setTag(index);
    cell.setPosition({static_cast<float>(kCellPitch * index), 30});
    setText(cell, "Text_1", item.price.amount > 0 ? std::to_string(item.price.amount) : "");
    setText(cell, "Text_2", "");
    addDescription(cell, index);

    Node& panel = cell.child("Panel_1");
    addFigure(panel, index);
    const Vec2 top{panel.width() / 2, panel.height()};
    addSprite(panel, "name/dizuo.png", top, kNamePlateZ);
    addSprite(panel, item.nameImage, top, kNamePlateZ + 1);

    // Puts the index on the button as its tag, from which the handlers learn which item was
    // tapped.
    const auto bind = [&](std::string_view name, void (ItemShop::*handler)(Node*), bool visible) -> Widget& {
        Widget& button = onClick(cell, name, this, handler);
        button.setTag(index);
        button.setVisible(visible);
        return button;
    };
    // Lets touches through, so that a drag that begins on a cell can still reach the scroll view.
    bind("Button_2", &ItemShop::chooseItem, true).setSwallowsTouches(false);
    bind("button_gold", &ItemShop::goldbuy, !item.price.isDiamonds);
    bind("button_zuanshi", &ItemShop::diamondbuy, item.price.isDiamonds);
    Widget& attributes = bind("Button_shuxing", &ItemShop::introduce, !m_design.introductions.empty());
    attributes.setScale(1.5f);
    attributes.setSwallowsTouches(false);
    cell.child("Button_1").setVisible(false);
    cell.child("Sprite_own").setVisible(false);

    // These are plain pointers to nodes that the cell owns, so the cells must stay in place as
    // long as the shop does.
    m_vecSelectMark.push_back(&cell.child("Sprite_2"));
    m_vecSelectTag.push_back(&cell.child("Sprite_4"));
    m_vecIntroduce.push_back(&addSprite(cell, "introduce.png", panel.position()));
    m_vecIntroduce.back()->setVisible(false);
}

void ItemShop::addDescription(Node& cell, int index)
{
    Node* plate = cell.childByName("Sprite_3");
    if (!plate || m_design.descriptionKey.empty())
        return;
    // The keys count from 1: item 0 with the prefix "ride_" reads "ride_1".
    const std::string text = messageText(std::string(m_design.descriptionKey) + std::to_string(index + 1));
    Label* label = plate->addChild(Label::createWithBitmapFont(text, "gkTMX/tipsFont.fnt"));
    label->setAlignment(m_design.descriptionAlign);
    label->setLineWidth(plate->width());
    label->setPosition({plate->width() / 4 + 55, plate->height() * 3 / 4 - 15});
    label->setScale(0.8f);
}

// Marks the owned cells and takes away their price. It does not undo this for the others, which is
// enough because items are added here and not removed. Running it again after each purchase is
// harmless.
void ItemShop::updateWndData()
{
    for (const auto& cell : m_pBG->child("ScrollView_1").children()) {
        if (!isOwned(cell->tag()))
            continue;
        cell->child("Sprite_own").setVisible(true);
        for (const char* name : {"button_gold", "button_zuanshi", "Text_1"})
            cell->child(name).setVisible(false);
    }
}

// `kNoItem` equals no index, so passing it clears all the marks.
void ItemShop::showMarks(int index)
{
    for (int each = 0; each < std::ssize(m_vecSelectMark); ++each) {
        m_vecSelectMark[each]->setVisible(each == index);
        m_vecSelectTag[each]->setVisible(each == index);
    }
}

void ItemShop::markChosen(int index)
{
    showMarks(index);
    // `kNoItem` is -1 and must not reach `items`. Clearing the choice therefore reports nothing.
    if (index != kNoItem)
        reportEvent(m_design.items[index].selectionEvent);
}

// Serves both the confirmations and the shortfall window, which differ in their handlers. The
// panel and text are named because `openShortfall` looks them up to rearrange them. The window is
// a child of the shop, so the handlers bound to `this` go away with it.
Node* ItemShop::addOfferWindow(int index, void (ItemShop::*accept)(Node*), void (ItemShop::*decline)(Node*), float drop)
{
    Node* window = addDimmer(*this);
    window->setName(kBarDimmerName);
    window->setZOrder(kPopUpZ);
    Sprite& panel = addSprite(*window, "buySureBg.png", visibleSize().center());
    panel.setName(kOfferPanel);
    const auto [width, height] = panel.size();
    addButton(panel, "busure.png", {width / 2, 0}, index, std::bind_front(accept, this));
    addButton(panel, "btnGiftOut.png", {width - 20, height - drop}, index, std::bind_front(decline, this));

    Label* text = panel.addChild(Label::create(m_buyTexts.text(std::to_string(index)), kTextFont, 36));
    text->setArea({500, 80});
    text->setAlignment(Align::Center, VerticalAlign::Center);
    text->setShrinkToFit(true);
    text->setTextColor(kOfferColor);
    text->setPosition(panel.size().center());
    text->setName(kOfferText);
    return window;
}

bool ItemShop::isShortfallOpen()
{
    return childByTag(ShortfallWindowTag) != nullptr;
}

void ItemShop::chooseItem(Node* sender)
{
    if (isShortfallOpen())
        return;
    playClickSound();
    // A tap on an item that is not owned makes the sound and nothing more.
    if (isOwned(sender->tag()))
        select(sender->tag());
}

void ItemShop::offer(int index, bool forDiamonds)
{
    if (isShortfallOpen())
        return;
    playClickSound();
    const Money price = m_design.items[index].price;
    // Each cell has a button for both currencies, so a call for the wrong one is dropped before
    // any money is compared.
    if (price.isDiamonds != forDiamonds)
        return;
    if (price.isCovered())
        m_vecBuySure[index]->setVisible(true);
    else
        openShortfall(index);
    GameData::getInstance()->UpdateMoney();
}

void ItemShop::openShortfall(int index)
{
    // A single shortfall window may exist, since it is found and removed by its one tag.
    if (isWindowOpen(*this) || isShortfallOpen())
        return;
    // Kept for `goldLess`, which runs later and has to open the dialog for the right currency.
    m_bGoldShortfall = !m_design.items[index].price.isDiamonds;
    Node* window = addOfferWindow(index, &ItemShop::goldLess, &ItemShop::gold_diamondReturn, 40);
    window->setTag(ShortfallWindowTag);

    // The reason heads the panel's inset, above the offer that it cannot pay for.
    Node& panel = *window->childByName(kOfferPanel);
    Node& offer = *panel.childByName(kOfferText);
    // Moves the offer down by 24 to make room for the reason, which is centred 46 above the middle
    // of the panel.
    offer.setPosition(offer.position() - Vec2{0, 24});
    const std::string reason = messageText(m_bGoldShortfall ? "shop_short_of_gold" : "shop_short_of_diamonds");
    Label* heading = panel.addChild(Label::create(reason, kTitleFont, 32));
    heading->setName("reason");
    heading->setOutline(kInk, 3);
    heading->setPosition(panel.size().center() + Vec2{0, 46});

    // Below the inset, above OK: where OK leads, since the offer above asks about the item.
    const std::string next = messageText(m_bGoldShortfall ? "shop_to_gold_exchange" : "shop_to_diamond_packs");
    Label* hint = panel.addChild(Label::create(next, kTextFont, 24));
    hint->setName("nextStep");
    hint->setTextColor({0xff, 0xf4, 0xdc});
    hint->setPosition(panel.size().center() - Vec2{0, 104});
}

void ItemShop::BuySuccess(Node* sender)
{
    playClickSound();
    const int index = sender->tag();
    const ShopItem& item = m_design.items[index];
    // Hidden first, so that none of the returns below leaves the confirmation on screen.
    m_vecBuySure[index]->setVisible(false);
    // Checked before the payment, so that an item already owned is not charged again.
    if (isOwned(index))
        return;
    // The balance may have fallen since the window opened.
    if (!item.price.isCovered())
        return openShortfall(index);

    // The payment and the new item both come before the save, so that it is not made between the
    // two.
    item.price.pay();
    addOwned(index);
    GameData::getInstance()->saveUserInfo();
    reportEvent(item.purchaseEvent);
    // Has to follow `addOwned`, whose effect it reads back through `isOwned`.
    updateWndData();
    select(index);
    GameData::getInstance()->UpdateMoney();
}

void ItemShop::BuyCancle(Node* sender)
{
    playClickSound();
    m_vecBuySure[sender->tag()]->setVisible(false);
}

void ItemShop::goldLess(Node* /*sender*/)
{
    playClickSound();
    // The flag means gold and the parameter means diamonds, hence the negation: short of gold
    // passes false and gets the gold dialog. The dialog belongs to the running scene, so removing
    // the shortfall window does not take it away.
    addModal(*runningScene(), createTopUpDialog(!m_bGoldShortfall));
    removeChildByTag(ShortfallWindowTag);
}

void ItemShop::gold_diamondReturn(Node* /*sender*/)
{
    playClickSound();
    removeChildByTag(ShortfallWindowTag);
}

void ItemShop::introduce(Node* sender)
{
    // Stops the countdown of an earlier introduction. Otherwise one opened at 0 seconds would
    // close another, opened at 2, at 3 seconds instead of 5.
    unschedule(&ItemShop::showTip);
    playClickSound();
    Node& panel = *m_vecIntroduce[sender->tag()];
    // A second tap on the same item closes its introduction, along with any other that is still
    // open.
    if (panel.isVisible())
        return showTip(0);

    panel.setVisible(true);
    scheduleOnce(&ItemShop::showTip, kIntroductionSeconds);
    // The text is created at the first opening and kept in the hidden panel, so later openings do
    // not load the dictionary again.
    if (panel.childByTag(kIntroductionTextTag))
        return;
    const std::string text = Dictionary::load(m_design.introductions).text(std::to_string(sender->tag()));
    Label* label = panel.addChild(Label::create(text, kTextFont, 18), 0, kIntroductionTextTag);
    label->setArea({180, 210});
    label->setAlignment(Align::Left, VerticalAlign::Center);
    label->setPosition(panel.size().center() + Vec2{0, 10});
}

// Called by the timer and directly by `introduce`. It hides every panel because several can be
// open at once, with one countdown between them.
void ItemShop::showTip(float /*dt*/)
{
    for (Node* panel : m_vecIntroduce)
        panel->setVisible(false);
}

void ItemShop::closeUI(Node* /*sender*/)
{
    if (isShortfallOpen())
        return;
    playClickSound();
    // Must come before the removal, after which the shop no longer has a parent to refresh.
    refreshPreRunFigures(parent());
    removeFromParent();
}
