/*
 * Builds the pop-up with one card per versus room and hands the picked room on to the start
 * screen. Each card is the same layout with the other rooms' parts hidden. Picking a room sets the
 * game mode, opens the start screen and removes the pop-up.
 */
#include "Scene/Rank/DuizhanLayer.h"

#include "GameData/VersusRooms.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"

namespace {

/// A card holds the pictures and buttons of all the rooms.
void showOnlyRoom(Node& card, int room)
{
    const VersusRoom& rules = kVersusRooms[room];
    for (const char* name : {"pic_duizhan_item_g_1", "btn_duizhan_s_1"})
        card.child(name).setVisible(!rules.price.isDiamonds);
    for (const char* name : {"pic_duizhan_item_r_2", "btn_duizhan_s_2"})
        card.child(name).setVisible(rules.price.isDiamonds);
    // The VIP hint appears just where a VIP wins more than the ordinary award.
    card.child("pic_tip_vip_2").setVisible(rules.vipAward.amount > rules.award.amount);
    for (int each = 0; each < kVersusRoomCount; ++each) {
        // Node names count from 1 and rooms from 0, so room 0 shows btn_enter_1.
        for (const std::string stem : {"sp_title", "pic_award_p_", "btn_enter_"})
            card.child(stem + std::to_string(each + 1)).setVisible(each == room);
    }
}

void showPlaysLeft(Node& holder, int plays)
{
    // A count below zero is shown as 0.
    Label& digits = *holder.addChild(
        Label::createWithDigits(std::to_string(std::max(plays, 0)), "otherPng/mileNum.png", {16, 20}), 50);
    digits.setPosition({10, 15});
    digits.setScale(1.5f);
}

} // namespace

bool DuizhanLayer::init()
{
    initView();
    return true;
}

void DuizhanLayer::initView()
{
    setName("DuizhanLayer");
    swallowTouches(*this);
    Layout& root = addLayout(*this, "res/csb/duizhanLayer.csb");
    root.setAnchor({0.5f, 0.5f});
    root.setPosition(visibleSize().center());
    // Placed behind the window's own content. As a child of the root it grows along with it.
    addDimmer(root, 180)->setZOrder(-1);
    onClick(root, "bg_node/btn_close", this, &DuizhanLayer::onClose);
    for (int room = 0; room < kVersusRoomCount; ++room)
        addRoom(root.child("bg_node/ScrollView_1"), room);
    root.setScale(0.1f);
    root.runAction(scaleTo(0.3f, 1));
}

void DuizhanLayer::addRoom(Node& row, int room)
{
    Layout& item = addLayout(row, "res/csb/duizhan_sel_item.csb");
    item.setTag(room + 1);
    // The cards stand 280 apart: rooms 0 to 3 at 140, 420, 700 and 980.
    item.setPosition({140 + 280 * static_cast<float>(room), 260});
    Node& card = item.child("bg_node");
    showOnlyRoom(card, room);
    showPlaysLeft(card.child("node_left_num"), playsLeftInRoom(room));
    setText(card, "tx_award", std::to_string(kVersusRooms[room].award.amount));
    // A click handler gets no room number, so each room has a method of its own. The assertion
    // stops the build if a room is added without one.
    constexpr std::array kEnterButtons{&DuizhanLayer::onEnterGame1, &DuizhanLayer::onEnterGame2,
                                       &DuizhanLayer::onEnterGame3, &DuizhanLayer::onEnterGame4};
    static_assert(kEnterButtons.size() == kVersusRoomCount);
    onClick(card, formatText("btn_enter_%d", room + 1), this, kEnterButtons[room]);
}

void DuizhanLayer::onEnterGame(int room)
{
    playClickSound();
    // Relies on the versus modes being numbered in a row, in room order. It is set before the
    // start screen opens, so that the screen finds the new mode.
    GameData::getInstance()->SetCurSelMode(GameMode::VersusRoom1 + room);
    GameData::getInstance()->hideAllWnd();
    StartScene::show();
    removeFromParent();
}

void DuizhanLayer::onClose(Node*)
{
    removeFromParent();
}
