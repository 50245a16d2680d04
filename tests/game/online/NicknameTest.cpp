/*
 * Changes the player's nickname through the settings dialog and checks what is refused, what is
 * accepted and what is still there after a restart. Each test opens the dialog, submits a text and
 * then looks either at the tip that refuses it or at the account, where an accepted name ends up.
 */
#include "Config/BadWord.h"
#include "tests/game/online/OnlineTest.h"

namespace {

class Nickname : public OnlineTest {
protected:
    Nickname() : OnlineTest(SessionOptions{}) { launchToTitle(); }

    // The settings panel may still be open from an earlier name, so its button is tapped only when
    // the panel is missing.
    void openDialog()
    {
        if (!find("setting"))
            tap("btn_setting");
        tap("bt_ext");
    }

    void submit(const std::string& text)
    {
        find<TextField>("TextField_1")->setText(text);
        tap("modifynickname>btn_ok");
    }
};

// A text with several faults gets the tip of the first check it fails: the banned term followed by
// 32 letters is reported as too long, not as a bad word. The shortest banned term is picked so
// that one letter in front of it still passes the length check and reaches the word check.
TEST_F(Nickname, RefusesEmptyLongAndBannedNamesInThatOrder)
{
    const std::string banned(*std::ranges::min_element(BadWord::bannedTerms(), {}, &std::string_view::size));
    const std::string before = account().m_UserData.szNickName;
    const std::pair<std::string, const char*> cases[]{{"", "nickname_err1"},
                                                      {"跑跑跑跑跑跑跑跑跑跑跑", "nickname_err2"},
                                                      {banned + std::string(32, 'a'), "nickname_err2"},
                                                      {"a" + banned, "bad_word"}};
    openDialog();
    for (const auto& [text, tip] : cases) {
        submit(text);
        EXPECT_EQ(textOf("TipWnd"), messageText(tip)) << text;
        tap("TipWnd>busure.png");
        // The next round reads its message from a node of the same name, so the old tip has to be
        // gone first.
        untilGone("TipWnd");
    }
    EXPECT_EQ(account().m_UserData.szNickName, before);
}

TEST_F(Nickname, TakesEverydayWordsThatHoldABannedTermsLetters)
{
    for (const char* name : {"烂笔头", "装比赛", "来几吧", "吃鸡吧", "林阴道", "发射精度", "Administration"}) {
        openDialog();
        submit(name);
        EXPECT_FALSE(find("TipWnd")) << name;
        EXPECT_EQ(account().m_UserData.szNickName, name);
    }
}

TEST_F(Nickname, ReachesTheServerWholeAndKeepsTheChosenHead)
{
    openDialog();
    tap("btn_role4_bg");
    EXPECT_FALSE(find("pic_sel_1"));
    submit(std::string(32, 'a'));
    EXPECT_FALSE(find("modifynickname"));
    EXPECT_EQ(account().m_MyTTUserData.szNickName, std::string(32, 'a'));

    // Markup, a slash, a percent sign and a quote would each be damaged if the name were not
    // encoded on its way. The text also begins with the marker at which replies are cut off.
    const std::string awkward = "<div 跑/+%?#'";
    openDialog();
    EXPECT_TRUE(find("pic_sel_4"));
    tap("TextField_1");
    type(awkward);
    tap("modifynickname>btn_ok");
    step(2);
    // One event for each of the two accepted names.
    EXPECT_THAT(statistics(), testing::Contains(84).Times(2));

    restart();
    // The name and head are compared only after the new login, so they are the values that
    // outlived the restart.
    ASSERT_TRUE(waitFor([] { return account().m_bLogin; }, 1));
    EXPECT_EQ(account().m_UserData.szNickName, awkward);
    EXPECT_EQ(account().m_UserData.nHid, 4);
}

} // namespace
