/*
 * Checks the nickname filter from both sides: texts it must refuse and texts it must let pass. The
 * built-in table is reached through bannedTerms and CheckBakWord and needs no setup, while the
 * list in badword.xml is read by Init and asked through IsExistBagWord. The two stay apart, and
 * the fixture at the end covers the file with a directory of its own. The test over whole
 * dictionaries reads two installed Debian word lists and fails when either is absent.
 */
#include "Config/BadWord.h"

#include "Prelude.h"
#include "tests/game/config/OrdinaryNames.h"

#include <cctype>
#include <fstream>
#include <ranges>
#include <set>
#include <sstream>
#include <unistd.h>
#include <unordered_set>

namespace {

// Rare ordinary words that hold a slur: the filter compares bytes, so catching the slur in every case costs these.
constexpr std::string_view kCasualties[]{"Snigger",  "Scunthorpe", "niggard", "Retardant", "retardation",
                                         "Bastardo", "Bastardi",   "swanker", "Fukuoka",   "Fukuyama"};

// Works byte by byte. The unsigned char parameter matters, because std::tolower is undefined for
// the negative values that UTF-8 bytes would give as plain char.
std::string lowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Lowers both sides, so an entry excuses every case form of a word and its longer forms too:
// "Niggard" covers "NIGGARDLY". Text in front of the entry is not excused.
bool startsWithAny(const std::string& word, auto&& beginnings)
{
    const std::string lower = lowerCase(word);
    return std::ranges::any_of(
        beginnings, [&](std::string_view start) { return lower.starts_with(lowerCase(std::string(start))); });
}

TEST(BadWord, TheTableHoldsDistinctTermsMostlyChinese)
{
    const auto terms = BadWord::bannedTerms();
    // The set drops repeats, so this is the number of distinct terms; adding or removing one means
    // changing it here.
    EXPECT_EQ(std::set(terms.begin(), terms.end()).size(), 3540u);

    const BadWord filter;
    size_t chinese = 0;
    for (const auto term : terms) {
        // Sizes count bytes, not characters: a common Chinese character takes three bytes in
        // UTF-8, so two of them make 6.
        EXPECT_TRUE(term.size() >= 2 && term.size() <= 50) << term;
        EXPECT_TRUE(filter.CheckBakWord(std::string(term).c_str())) << term;
        // A byte from 0x80 up occurs in UTF-8 only outside ASCII, and the bool adds 1 for each
        // term that has one.
        chinese += std::ranges::any_of(term, [](unsigned char byte) { return byte >= 0x80; });
    }
    EXPECT_GT(chinese, terms.size() / 2);
}

TEST(BadWord, FindsATermAnywhereAndInItsDisguises)
{
    const BadWord filter;
    for (const char* name :
         {"官方客服007", "我是管理员啊", "Tom加微信",  "網上賭場",   "加薇芯",  "煞笔",        "冰 毒",
          "百.家.乐",    "xXFUCKXx",     "b1tch",      "455h0l3",    "f.u.c.k", "www.example", "Nigger",
          "retarded",    "you bastards", "我是管理员", "没妈的东西", "草你马",  "Gameadmin"})
        EXPECT_TRUE(filter.CheckBakWord(name)) << name;
}

TEST(BadWord, FoldsNothing)
{
    const BadWord filter;
    // "Gameadmin" and "管理员" are refused above, yet the first passes in swapped case or full width
    // and the second with a space inside. "管理" passes because part of a term is no match.
    for (const char* name : {"", " ", "gAMEaDMIN", "Ｇａｍｅａｄｍｉｎ", "管理 员", "管理"})
        EXPECT_FALSE(filter.CheckBakWord(name)) << name;
}

TEST(BadWord, RefusesSlursInEveryCommonCaseAndDisguise)
{
    const BadWord filter;
    // As nothing is folded, each spelling here has to be caught by a term in the table that
    // matches it byte for byte.
    for (const char* name :
         {"nigger",   "Nigger",   "NIGGER", "NiGgEr", "nIgGeR",  "nIGGER",  "n1gger",  "N1GGER",  "Xn1ggerX",
          "N1gger",   "nigga",    "cunt",   "Cunt",   "CUNT",    "c*nt",    "C*NT",    "retard",  "RETARD",
          "bastard",  "FuCk",     "f*ck",   "F*ck",   "fuk",     "fck",     "F U C K", "f.u.c.k", "f_u_c_k",
          "ｆｕｃｋ", "ＦＵＣＫ", "b1tch",  "B!TCH",  "a$$hole", "4sshole", "Wh0re",   "faggot",  "傻b",
          "傻B",      "你麻痹",   "cnm",    "CNM",    "tmd",     "nmsl",    "操你妈",  "草泥马",  "我是你爸爸nmsl"})
        EXPECT_TRUE(filter.CheckBakWord(name)) << name;
}

TEST(BadWord, RefusesTheFewOrdinaryWordsThatHoldASlur)
{
    const BadWord filter;
    for (const auto word : kCasualties)
        EXPECT_TRUE(filter.CheckBakWord(std::string(word).c_str())) << word;
}

// Every word of Debian's American English list (wamerican) in lower case, Capitalised and UPPER case, and every word
// that jieba's dictionary (python3-jieba) counts at least 20 times, passes: but for the casualties above and the
// lists' own abuse.
TEST(BadWord, LetsTheWordsOfEnglishAndChinesePass)
{
    // Entries are matched as beginnings, so "fuck" excuses "fucking" but not "motherfucker", which
    // needs the entry "motherfuck".
    constexpr std::string_view kAbuse[]{
        "fuck",     "motherfuck", "cunt",   "nigger",   "nigga",  "bitch",  "bastard", "whore", "faggot", "asshole",
        "bullshit", "cocksucker", "porno",  "cocaine",  "retard", "他妈的", "婊子",    "妓女",  "强奸",   "白痴",
        "贱人",     "卖淫",       "嫖娼",   "乱伦",     "手淫",   "淫荡",   "淫乱",    "淫妇",  "阴茎",   "睾丸",
        "鸡巴",     "龟儿子",     "狗东西", "断子绝孙", "下三滥", "丑八怪", "窝囊废",  "孽种",  "蠢货",   "骚货",
        "贱货",     "贩毒",       "海洛因", "可卡因",   "洗钱",   "草泥马"};
    std::vector<std::string> words;
    std::ifstream english("/usr/share/dict/american-english");
    for (std::string word; std::getline(english, word);) {
        const std::string lower = lowerCase(word);
        std::string upper = word;
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        // Four forms go in for each line: "McDonald" gives McDonald, mcdonald, Mcdonald and
        // MCDONALD.
        words.insert(words.end(), {word, lower, static_cast<char>(std::toupper(lower[0])) + lower.substr(1), upper});
    }
    // A file that cannot be opened yields no lines, and the checks below would then pass on
    // nothing. With four forms a line, this asks for more than 100000 lines.
    ASSERT_GT(words.size(), 400000u) << "Install Debian's wamerican";
    std::ifstream chinese("/usr/lib/python3/dist-packages/jieba/dict.txt");
    const std::size_t chineseFrom = words.size();
    for (std::string line; std::getline(chinese, line);) {
        std::istringstream fields(line);
        std::string word;
        int count = 0;
        // Only the first two fields count and the rest of the line is ignored. A count of 20
        // stays, 19 goes, and a line without a number is skipped.
        if (fields >> word >> count && count >= 20)
            words.push_back(word);
    }
    ASSERT_GT(words.size() - chineseFrom, 70000u) << "Install Debian's python3-jieba";

    // A search of every word for every term would take minutes, so each piece of a word is looked up instead.
    const auto terms = BadWord::bannedTerms();
    const std::unordered_set<std::string_view> table(terms.begin(), terms.end());
    // Terms share few lengths: between 2 and 50 bytes there are at most 49, so a start in a word
    // costs at most 49 lookups rather than a search for each of 3540 terms.
    std::set<std::size_t> lengths;
    for (const auto term : terms)
        lengths.insert(term.size());
    for (const auto& word : words) {
        const std::string_view text = word;
        // Tries each byte as a start and each length that still fits. substr would cut a piece
        // short at the end of the word, so the bound skips those that run past it.
        const bool holdsTerm = std::ranges::any_of(std::views::iota(0u, text.size()), [&](std::size_t at) {
            return std::ranges::any_of(lengths, [&](std::size_t length) {
                return at + length <= text.size() && table.contains(text.substr(at, length));
            });
        });
        // Fails only for a word that holds a term and begins with no entry of either list.
        EXPECT_TRUE(!holdsTerm || startsWithAny(word, kCasualties) || startsWithAny(word, kAbuse)) << word;
    }
}

TEST(BadWord, LetsOrdinaryNamesAndPhrasesPass)
{
    const BadWord filter;
    std::size_t count = 0;
    // The raw string opens and closes with a line break, so the first and last pieces are empty;
    // they are skipped along with the headings.
    for (const auto line : std::views::split(kOrdinaryNames, '\n')) {
        const std::string name(line.begin(), line.end());
        if (name.empty() || name.starts_with('#'))
            continue;
        ++count;
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Both forms are needed: the filter tells cases apart, so a name that passes as written
        // says nothing about its lower-case form.
        EXPECT_FALSE(filter.CheckBakWord(name.c_str())) << name;
        EXPECT_FALSE(filter.CheckBakWord(lower.c_str())) << lower;
    }
    // Guards against a list that was split wrongly or emptied, for which the loop would pass
    // without checking much.
    EXPECT_GT(count, 600u);
}

TEST(BadWord, LetsEveryGeneratedUserNamePass)
{
    const BadWord filter;
    for (const char* prefix : {"guest_", "frend_", "girl_", "boy_", "hi_", "Dear_", "Player_", "Runner_", "Dromvelt",
                               "xiaopang_", "lunovi", "happy_", "today_", "love_"}) {
        // No term spans a line, so one check covers them all.
        std::string names;
        // Numbers run from 0000 to 9999, as in "guest_0042", so a term made of the prefix's end
        // and the digits is found too.
        for (int number = 0; number < 10000; ++number)
            names += formatText("%s%04d\n", prefix, number);
        EXPECT_FALSE(filter.CheckBakWord(names.c_str())) << prefix;
    }
}

// Gives each test a directory named after the process, so test processes running side by side do
// not overwrite each other's file. The constructor makes the desxml folder because an ofstream
// creates no directories, and the destructor removes it all.
class BadWordFile : public testing::Test {
protected:
    BadWordFile() { std::filesystem::create_directories(m_root / "desxml"); }
    ~BadWordFile() override { std::filesystem::remove_all(m_root); }

    void write(const char* text) { std::ofstream(m_root / "desxml/badword.xml") << text; }

    const std::filesystem::path m_root = testing::TempDir() + formatText("badword-%d", getpid());
    // Members are built in the order they are declared, so m_root has to stay above this line,
    // which reads it.
    Files m_files{{m_root}, m_root};
    BadWord m_filter;
};

TEST_F(BadWordFile, ListsEveryTextFromTheFirstKeyOnForExactMatchesOnly)
{
    // Collecting starts at the first key inside dict: "outside" and "early" come before it and are
    // left out. From there key and string texts both count, even past the end of dict, as "leek"
    // shows, and the empty key adds no entry.
    write("<head><key>outside</key></head>"
          "<dict><string>early</string><key>turnip</key><key/><string>萝卜</string></dict>"
          "<more><key>leek</key></more>");
    m_filter.Init();

    for (const char* word : {"turnip", "萝卜", "leek"})
        EXPECT_TRUE(m_filter.IsExistBagWord(word)) << word;
    // "turn" and "turnips" show that only the whole word matches, unlike the search inside a name
    // that CheckBakWord makes.
    for (const char* word : {"outside", "early", "turn", "turnips", "", "Admin"})
        EXPECT_FALSE(m_filter.IsExistBagWord(word)) << word;
    // A word from the file does not enter the built-in table.
    EXPECT_FALSE(m_filter.CheckBakWord("turnip"));
}

TEST_F(BadWordFile, AMissingOrBrokenFileLeavesTheTableWorking)
{
    // The first Init finds no file and the second finds bytes that are not XML; neither may add
    // entries or disturb the built-in terms.
    m_filter.Init();
    write("\xff<<dict");
    m_filter.Init();

    EXPECT_FALSE(m_filter.IsExistBagWord("dict"));
    EXPECT_TRUE(m_filter.CheckBakWord("Gameadmin"));
}

} // namespace
