/*
 * Shows a pop-up with two award slots, of which only the first is visible at the start. Its maker
 * fills in the texts through the setters and the pictures through the two public sprites, and the
 * button removes the pop-up.
 */
#include "Scene/Rewards/CommonAwardLayer.h"

#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kTwoAwardShift = 150;
/// The panel under one card, and the wider one under two.
constexpr std::string_view kOneAwardPanel = "floor_one";
constexpr std::string_view kTwoAwardPanel = "floor_two";

} // namespace

bool CommonAwardLayer::init()
{
    setName(kName);
    swallowTouches(*this);
    addDimmer(*this);
    Layout& root = addLayout(*this, "res/csb/CommonAwardLayer.csb");
    m_pRoot = &root;
    onClick(root, "btn_getaward", this, &CommonAwardLayer::onGetAward);

    // Both slots use the same child names, so the slot alone tells the two awards apart. The
    // setters rely on these pointers, which are null before init.
    m_slots = {&root.child("bg_node_1"), &root.child("bg_node_2")};
    for (Node* slot : m_slots)
        slot->child("sp_effect").runAction(forever(rotateBy(2.5f, 360)));
    m_pAwardPic1 = &m_slots[0]->child<Sprite>("Sprite_3");
    m_pAwardPic2 = &m_slots[1]->child<Sprite>("Sprite_3");
    m_slots[1]->setVisible(false);

    GameData::getInstance()->playSound("m_open_treasure.mp3");
    return true;
}

void CommonAwardLayer::setAwardDes(std::string_view text)
{
    setText(*m_slots[0], "Text_2", text);
}

void CommonAwardLayer::setAwardDes2(std::string_view text)
{
    setText(*m_slots[1], "Text_2", text);
}

void CommonAwardLayer::setAwardDesByKey(std::string_view key)
{
    setAwardDes(messageText(key));
}

void CommonAwardLayer::setAwardDes2ByKey(std::string_view key)
{
    setAwardDes2(messageText(key));
}

// Call it once: the shift is relative, and a second call would move both slots another 150 to the
// left.
void CommonAwardLayer::setTwoAward()
{
    m_pRoot->child(kOneAwardPanel).setVisible(false);
    m_pRoot->child(kTwoAwardPanel).setVisible(true);
    for (Node* slot : m_slots) {
        slot->setVisible(true);
        slot->setX(slot->x() - kTwoAwardShift);
    }
}

void CommonAwardLayer::onGetAward(Node* /*sender*/)
{
    removeFromParent();
}
