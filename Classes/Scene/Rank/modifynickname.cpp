/*
 * Runs the dialog for choosing a nickname and one of the heads. `initUI` binds the buttons and
 * marks the current head, `onSelRole` keeps the choice, and `onOk` checks the name before
 * `changeNickname` sends it, stores it locally and closes the dialog.
 */
#include "Scene/Rank/modifynickname.h"

#include "Config/BadWord.h"
#include "GameData/GameData.h"
#include "Network/Protocol/BaseVariable.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankPictures.h"
#include "Scene/Rank/TiantiRank.h"
#include "Scene/Windows/TipWnd.h"
#include "User/CharAttr.h"

namespace {

// Counted in bytes, not characters. At three bytes each in UTF-8, ten Chinese characters (30) fit
// and eleven (33) do not.
constexpr std::size_t kLongestNicknameBytes = 32;
constexpr int kTipZ = 10;

} // namespace

bool modifynickname::init()
{
    addDimmer(*this);
    initUI();
    return true;
}

void modifynickname::initUI()
{
    setName("modifynickname");
    swallowTouches(*this);
    m_pRoot = &addLayout(*this, "res/csb/modyfyNickNameLayer.csb");
    // The order matters: entry 0 belongs to `btn_role1_bg`, and the handler there selects head 1.
    constexpr std::array kHeadButtons{&modifynickname::onSelRole1, &modifynickname::onSelRole2,
                                      &modifynickname::onSelRole3, &modifynickname::onSelRole4,
                                      &modifynickname::onSelRole5, &modifynickname::onSelRole6};
    static_assert(kHeadButtons.size() == kHeadCount);
    for (int head = 1; head <= kHeadCount; ++head)
        onClick(*m_pRoot, formatText("btn_role%d_bg", head), this, kHeadButtons[head - 1]);
    onClick(*m_pRoot, "Button_7", this, &modifynickname::onClose);
    onClick(*m_pRoot, "btn_ok", this, &modifynickname::onOk);
    m_pTextField = &m_pRoot->child<TextField>("TextField_1");

    // An account without a valid head starts with head 1, so a selection always exists when OK is
    // pressed.
    const int ownHead = CharAttr::getInstance()->GetUserData()->nHid;
    onSelRole(ownHead >= 1 && ownHead <= kHeadCount ? ownHead : 1);
}

void modifynickname::onSelRole(int head)
{
    m_nSelectedHead = head;
    // Clears all marks first, so that exactly one head remains marked.
    SetVisiabel(false);
    SetVisible(head, true);
}

void modifynickname::SetVisiabel(bool show)
{
    for (int head = 1; head <= kHeadCount; ++head)
        SetVisible(head, show);
}

void modifynickname::SetVisible(int head, bool show)
{
    m_pRoot->child(formatText("pic_head__s_bg_%d", head)).setVisible(show);
    m_pRoot->child(formatText("pic_sel_%d", head)).setVisible(show);
}

void modifynickname::onClose(Node*)
{
    removeFromParent();
}

void modifynickname::onOk(Node*)
{
    const std::string nickname = m_pTextField->text();
    if (nickname.empty())
        TipWnd::open(*this, "nickname_err1", kTipZ);
    else if (nickname.size() > kLongestNicknameBytes)
        TipWnd::open(*this, "nickname_err2", kTipZ);
    else if (BadWord::getInstance()->CheckBakWord(nickname.c_str()))
        TipWnd::open(*runningScene(), "bad_word", kTopmostZ);
    else
        changeNickname(nickname);
}

void modifynickname::changeNickname(const std::string& nickname)
{
    CharAttr* account = CharAttr::getInstance();
    // The request carries the name URL-encoded, while the local account keeps it as typed.
    account->ChangeNickName(UrlEncode(nickname), m_nSelectedHead);
    account->setOwnIdentity(nickname, m_nSelectedHead);
    // The ladder screen may not have been built yet. If it has, it must be refreshed after the
    // account is changed, since it reads its figures from there.
    if (TiantiRank* ladder = GameData::getInstance()->m_pTiantiRank)
        ladder->updateMyInfo();
    removeFromParent();
}
