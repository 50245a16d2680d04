/*
 * Builds random JSON replies, some with broken syntax, and hands them to the account's parser as
 * if a server had answered. Each round parses one reply and then runs five frames, so that
 * whatever the screen does with the data happens before the balances are checked. The request
 * numbers go round in order, while the screen and the reply's content are drawn at random.
 */
#include "tests/game/online/OnlineTest.h"
#include "tests/support/Trial.h"

namespace {

constexpr const char* kLists[] = {"UserData",         "RankData",      "MyRankData", "TiantiRankData",
                                  "MyTiantiRankData", "MyDuizhanData", "RankAward"};
constexpr const char* kFields[] = {
    "_nAA1",      "_nAA2",       "_nAA3",        "_nGetAward",    "_nJoinCount", "_nMaxScore",  "_nTTlv", "_nVlv",
    "_nWeek",     "_szNickName", "fSrate",       "nCurF",         "nCurS",       "nEnterPrice", "nHid",   "nMaxScore",
    "nPlace1",    "nPlace0_50",  "nRepeat1",     "nRepeat1Award", "nTTLv",       "nTiantiLv",   "nVip",   "nVipLv",
    "szNickName", "szUserKey",   "LastDPlaceId", "hjranklt",      "Type"};
// Pasted into the reply as raw JSON, so a string has to bring its own quotes.
constexpr const char* kValues[] = {"0",    "1",    "-1", "7",  "2147483647", "-2147483648", "1e99",
                                   "true", "null", "[]", "{}", R"("")",      R"("%s%n")",   R"("\u0000\ud83d\ude00")"};

constexpr const char* kErrors[] = {"0", "1", "4", "-1", "\"0\"", "null"};

/// Where the replies land: the title, or an online mode that waits for them.
constexpr const char* kScreens[] = {"", "btnQgmsBtn", "btnTtmsBtn", "pkmsBtn"};

class RandomReplies : public OnlineTest, public Trial {
protected:
    void openAnyScreen()
    {
        launchToTitle();
        if (const std::string_view button = anyOf(kScreens); !button.empty())
            tap(button);
    }

    // The depth bounds the recursion: at 0 no list is added, so depth 1 gives lists whose entries
    // hold plain fields only.
    std::string anyMembers(int depth)
    {
        // A fixed first member lets each later one start with a comma. The same field may be drawn
        // twice, which gives duplicate keys.
        std::string text = R"("end": 0)";
        for (int count = roll(20); count > 0; --count)
            text += formatText(R"(, "%s": %s)", anyOf(kFields), anyOf(kValues));
        for (const char* list : kLists) {
            if (depth == 0 || roll(4) == 0)
                continue;
            // Two statements, because the order in which call arguments are evaluated is
            // unspecified and the random draws would follow it.
            const std::string first = anyMembers(depth - 1);
            const std::string second = anyMembers(depth - 1);
            text += formatText(R"(, "%s": [{%s}, {%s}, %s])", list, first.c_str(), second.c_str(), anyOf(kValues));
        }
        return text;
    }

    /// Sometimes with its syntax broken: cut short, or with marks in the wrong places.
    std::string anyReply(int depth)
    {
        std::string text = formatText(R"({"ErrorId": %s, "Data": {%s}})", anyOf(kErrors), anyMembers(depth).c_str());
        if (roll(4) == 0) {
            // May cut down to an empty text, so the marks below are only put into a reply that was
            // not cut.
            text.resize(roll(text.size()));
        } else if (roll(4) == 0) {
            constexpr std::string_view kMarks = "{}[]\",:\\";
            for (int changes = 1 + roll(4); changes > 0; --changes)
                text[roll(text.size())] = kMarks[roll(kMarks.size())];
        }
        return text;
    }
};

TEST_F(RandomReplies, NeitherEndTheGameNorOverdrawABalance)
{
    openAnyScreen();
    // Both ends of the range count, hence the added one.
    constexpr int kKinds = RequestId::ServerAddress - RequestId::PlayTime + 1;
    for (int round = 0; round < rounds(300); ++round) {
        const int request = RequestId::PlayTime + round % kKinds;
        const std::string text = anyReply(1);
        _tagUserdata tag{1, request};
        account().ParseData(text.c_str(), static_cast<int>(text.size()), tag);
        step(5);
        ASSERT_GE(std::min(gold(), diamonds()), 0) << "after reply " << request;
        if (round % 100 == 99) {
            quit();
            openAnyScreen();
        }
    }
}

} // namespace
