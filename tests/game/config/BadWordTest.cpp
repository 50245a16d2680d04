#include "Config/BadWord.h"

#include "Prelude.h"
#include "tests/game/config/OrdinaryNames.h"

#include <cctype>
#include <fstream>
#include <ranges>
#include <set>
#include <unistd.h>

namespace {

TEST(BadWord, TheTableHoldsDistinctTermsMostlyChinese)
{
    const auto terms = BadWord::bannedTerms();
    EXPECT_EQ(std::set(terms.begin(), terms.end()).size(), 3540u);

    const BadWord filter;
    size_t chinese = 0;
    for (const auto term : terms) {
        EXPECT_TRUE(term.size() >= 2 && term.size() <= 50) << term;
        EXPECT_TRUE(filter.CheckBakWord(std::string(term).c_str())) << term;
        chinese += std::ranges::any_of(term, [](unsigned char byte) { return byte >= 0x80; });
    }
    EXPECT_GT(chinese, terms.size() / 2);
}

TEST(BadWord, FindsATermAnywhereAndInItsDisguises)
{
    const BadWord filter;
    for (const char* name :
         {"官方客服007", "我是管理员啊", "Tom加微信",    "網上賭場",   "加薇芯",     "煞笔",    "冰 毒",
          "百.家.乐",    "Admin",        "xXFUCKXx",     "b1tch",      "455h0l3",    "f.u.c.k", "www.example",
          "Nigger",      "retarded",     "you bastards", "我是管理员", "没妈的东西", "草你马"})
        EXPECT_TRUE(filter.CheckBakWord(name)) << name;
}

TEST(BadWord, FoldsNothing)
{
    const BadWord filter;
    for (const char* name : {"", " ", "aDMIN", "Ａｄｍｉｎ", "管理 员", "管理"})
        EXPECT_FALSE(filter.CheckBakWord(name)) << name;
}

TEST(BadWord, LetsOrdinaryNamesAndPhrasesPass)
{
    const BadWord filter;
    std::size_t count = 0;
    for (const auto line : std::views::split(kOrdinaryNames, '\n')) {
        const std::string name(line.begin(), line.end());
        if (name.empty() || name.starts_with('#'))
            continue;
        ++count;
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_FALSE(filter.CheckBakWord(name.c_str())) << name;
        EXPECT_FALSE(filter.CheckBakWord(lower.c_str())) << lower;
    }
    EXPECT_GT(count, 600u);
}

TEST(BadWord, LetsEveryGeneratedUserNamePass)
{
    const BadWord filter;
    for (const char* prefix : {"guest_", "frend_", "girl_", "boy_", "hi_", "Dear_", "Player_", "Runner_", "Dromvelt",
                               "xiaopang_", "lunovi", "happy_", "today_", "love_"}) {
        // No term spans a line, so one check covers them all.
        std::string names;
        for (int number = 0; number < 10000; ++number)
            names += formatText("%s%04d\n", prefix, number);
        EXPECT_FALSE(filter.CheckBakWord(names.c_str())) << prefix;
    }
}

class BadWordFile : public testing::Test {
protected:
    BadWordFile() { std::filesystem::create_directories(m_root / "desxml"); }
    ~BadWordFile() override { std::filesystem::remove_all(m_root); }

    void write(const char* text) { std::ofstream(m_root / "desxml/badword.xml") << text; }

    const std::filesystem::path m_root = testing::TempDir() + formatText("badword-%d", getpid());
    Files m_files{{m_root}, m_root};
    BadWord m_filter;
};

TEST_F(BadWordFile, ListsEveryTextFromTheFirstKeyOnForExactMatchesOnly)
{
    write("<head><key>outside</key></head>"
          "<dict><string>early</string><key>turnip</key><key/><string>萝卜</string></dict>"
          "<more><key>leek</key></more>");
    m_filter.Init();

    for (const char* word : {"turnip", "萝卜", "leek"})
        EXPECT_TRUE(m_filter.IsExistBagWord(word)) << word;
    for (const char* word : {"outside", "early", "turn", "turnips", "", "Admin"})
        EXPECT_FALSE(m_filter.IsExistBagWord(word)) << word;
    EXPECT_FALSE(m_filter.CheckBakWord("turnip"));
}

TEST_F(BadWordFile, AMissingOrBrokenFileLeavesTheTableWorking)
{
    m_filter.Init();
    write("\xff<<dict");
    m_filter.Init();

    EXPECT_FALSE(m_filter.IsExistBagWord("dict"));
    EXPECT_TRUE(m_filter.CheckBakWord("Admin"));
}

} // namespace
