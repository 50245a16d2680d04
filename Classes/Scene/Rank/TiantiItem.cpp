/*
 * Draws a list row with a player's place, head, name, ladder level and win rate. Its place can be
 * set again and again, as the digits are made once and then reused.
 */
#include "Scene/Rank/TiantiItem.h"

#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankPictures.h"

// Takes hundredths of a percent: 5025 gives "50.25%". The division is done in float, or the
// decimals would be lost.
std::string winRateText(int hundredths)
{
    return formatText("%.2f%%", static_cast<float>(hundredths) / 100);
}

bool TiantiItem::init()
{
    m_pBackground = &addLayout(*this, "res/csb/TiantiItem.csb").child<Sprite>("sp_item_bg");
    m_pPlaceHolder = &m_pBackground->child("sp_placeid");
    m_pPlaceHolder->setVisible(false);
    SetAddVisiable(false);
    return true;
}

void TiantiItem::SetPlaceId(int place)
{
    const bool hasMedal = place >= 1 && place <= kMedalCount;
    auto& medal = m_pBackground->child<Sprite>("pic_tianti_lv");
    showMedal(medal, place);
    medal.setVisible(hasMedal);
    // Medal and digits exclude each other, so both are set at each call; a row going from place 2
    // to 7 swaps one for the other.
    m_pPlaceHolder->setVisible(!hasMedal);
    if (hasMedal)
        return;
    // Made only when a place without a medal first comes up. Later calls just change the text, so
    // no labels pile up.
    if (!m_pPlaceDigits) {
        m_pPlaceDigits = m_pPlaceHolder->addChild(createPlaceDigits(place));
        m_pPlaceDigits->setPosition({20, 30});
    }
    m_pPlaceDigits->setText(std::to_string(place));
}

void TiantiItem::SetHead(int head)
{
    showHead(m_pBackground->child<Sprite>("pic_head"), head);
}

void TiantiItem::SetSrate(int rate)
{
    setText(*m_pBackground, "Text_3", winRateText(rate));
}

void TiantiItem::SetNickName(std::string_view name)
{
    setText(*m_pBackground, "tx_nickname", name);
}

void TiantiItem::SetRankLv(int level)
{
    showLadderLevel(m_pBackground->child<Sprite>("tt_icon1_1"), level);
}

void TiantiItem::SetBgPic(std::string_view frame)
{
    m_pBackground->setPicture(frame);
}

void TiantiItem::SetAddVisiable(bool visible)
{
    m_pBackground->child("sp_place_add").setVisible(visible);
}
