#pragma once

#include <climits>

#include "GameData/StoreKeys.h"
#include "Prelude.h"

class TiantiRank;

namespace GameMode {
enum : int {
    Endless,
    Level,
    GoldTrack,
    DiamondTrack,
    Ladder,
    VersusRoom1,
    VersusRoom2,
    VersusRoom3,
    VersusRoom4,
};

constexpr bool isContest(int mode)
{
    return mode == GoldTrack || mode == DiamondTrack;
}
constexpr bool isVersus(int mode)
{
    return mode >= VersusRoom1 && mode <= VersusRoom4;
}
} // namespace GameMode

inline constexpr int kChapterCount = 5;
inline constexpr int kSectionsPerChapter = 6;
inline constexpr int kLevelCount = kChapterCount * kSectionsPerChapter;
inline constexpr int kVersusRoomCount = 4;
/// VIP levels run from 1 to this; 0 is none.
inline constexpr int kTopVipLevel = 3;
inline constexpr int kTaskTypeCount = 27;
inline constexpr int kDailyTaskCount = 7;
/// A drawn task's id is its type times this, plus the position of its target.
inline constexpr int kTaskIdsPerType = 100;

/// Chapter, section and level id all count from 1.
constexpr int levelId(int chapter, int section)
{
    return (chapter - 1) * kSectionsPerChapter + section;
}

using taskType = int;

/// How likely a prize of the treasure hunt is.
struct _tagWeights {
    int nId = 0;
    int nWeights = 0;
};

struct GoldOffer {
    int gold = 0;
    int diamonds = 0;
};

struct LifeOffer {
    int diamonds = 0;
    int life = 0;
};

/// The player's progress, and the few values that screens hand to each other. Setters write to the store at once,
/// except for the owned ids, which wait for `saveUserInfo`.
class GameData {
public:
    struct _tagLvInfo {
        int nId = 0;
        int nStar = 0;
        int nHisScore = 0;
    };

    /// Resets the daily counters if the day of the month has changed.
    GameData();
    static GameData* getInstance();
    /// Loads the owned ids and the level records.
    void Init();

    // Money. Amounts may be negative: whoever spends checks the balance first.

    int getGold() const { return store().getInt(StoreKey::Gold); }
    int getdiamond() const { return store().getInt(StoreKey::Diamond); }
    int getLife() const { return store().getInt(StoreKey::Life); }
    void addGold(int amount);
    void addGoldBefore(int amount) { addGold(amount); }
    void addDiamond(int amount);
    void addLife(int amount);
    void setLife(int life) { store().setInt(StoreKey::Life, life); }
    /// Whether so much more can be stored whole. Beyond that an amount would be cut, and its price lost.
    bool hasRoomForGold(int amount) const { return std::int64_t{getGold()} + amount <= INT_MAX; }
    bool hasRoomForLives(int amount) const { return std::int64_t{getLife()} + amount <= INT_MAX; }

    /// An unknown offer gives nothing for nothing.
    GoldOffer getExchangeGold(int offer) const;
    LifeOffer getExchangeLife(int offer) const;
    /// With too few diamonds these only show a message box; with no room for the goods they do nothing.
    void exchangeGold(int offer);
    void exchangeLife(int offer);
    /// The diamonds of pack `type` + 1.
    int getDiamondTypeNum(int type) const;
    /// Buys one prop; `getIsBuy` then tells whether it could be paid for.
    void buyStuff(int prop);
    bool getIsBuy() const { return m_bIsBuy; }
    void setIsBuy(bool bought) { m_bIsBuy = bought; }

    // Roles, rides and pets

    void addRoleId(int id);
    void addRideId(int id);
    void addPetId(int id);
    bool IsExistRoleId(int id) const;
    bool IsExistRideId(int id) const;
    bool IsExistPetId(int id) const;
    void saveUserInfo();

    // Levels and chapters, counted from 1

    /// These two give -1 for a level that does not exist.
    int getLvStar(int level) const;
    int getHisLvScore(int level) const;
    /// These three keep the better value.
    void setLvStar(int level, int stars);
    void setHisLvScore(int level, int score);
    void setInfiniteMaxScore(int score);
    int getInfiniteMaxScore() const { return m_nInfiniteMaxScore; }
    void saveLvInfo();

    /// Of this chapter and all before it.
    int getChapterTotalStar(int chapter) const;
    /// The first section without a star, or else the last.
    int getMinUnlockInChapter(int chapter) const;
    bool isUnlock(int chapter) const;
    void unlockChapter(int chapter);
    bool isCanUnlock(int chapter) const;
    /// The stars still missing; 0 or less when there are enough.
    int getNeedStar(int chapter) const;
    int getCurChapterId() const { return store().getInt(StoreKey::CurrentChapter, 1); }
    void setCurChapterId(int chapter) { store().setInt(StoreKey::CurrentChapter, chapter); }

    // VIP and daily counters

    int getVip() const { return m_nVip; }
    void setVip(int level);
    float getVipBuff() const;
    /// Treasure hunts left today.
    int GetXunbaoLeftNum() const;
    /// Counts hunts as used.
    void AddXunbaoNum(int count);
    /// Versus plays left today in room 1 to 4.
    int GetDuizhanLeftNum(int room) const;
    void SetDuizhanLeftNum(int room, int plays);
    int GetDuizhan1LeftNum() const { return m_nDuizhan1LeftNum; }
    int GetDuizhan2LeftNum() const { return m_nDuizhan2LeftNum; }
    int GetDuizhan3LeftNum() const { return m_nDuizhan3LeftNum; }
    int GetDuizhan4LeftNum() const { return m_nDuizhan4LeftNum; }
    void SetDuizhan1LeftNum(int plays) { SetDuizhanLeftNum(1, plays); }
    void SetDuizhan2LeftNum(int plays) { SetDuizhanLeftNum(2, plays); }
    void SetDuizhan3LeftNum(int plays) { SetDuizhanLeftNum(3, plays); }
    void SetDuizhan4LeftNum(int plays) { SetDuizhanLeftNum(4, plays); }
    int getLastShowSignWndDay() const { return m_nLastShowSignDay; }
    void setLastShowSignWndDay(int dayOfMonth);
    void GenCurTimer(std::tm& now) const { now = wallClock().localTime(); }

    // Tasks

    /// Stores the seven task types, which are drawn once a launch.
    void updataTaskId();
    /// Draws every type's target, and zeroes the progress.
    void updataTaskProgress();
    /// Draws a target for the type, notes it in the task's id, and returns it.
    int getTaskProgress(taskType type);
    /// The type's target.
    int getTaskIdForPropress(taskType type) const;
    int getTaskPropressForGame(taskType type) const;
    void setTaskPropressForGame(taskType type, int progress);

    // Sound. The switches start and stop nothing by themselves.

    void playSound(std::string_view file) const;
    bool isOpenSound() const { return m_bOpenSound; }
    bool isOpenMusic() const { return m_bOpenMusic; }
    void setOpenSound(bool on);
    void setOpenMusic(bool on);

    // Windows of the running scene. One that is not there is skipped.

    /// Shows a text of the dictionary in a tip window.
    void GenWinTip(std::string_view key);
    /// Opens the gold exchange, unless a pop-up is open.
    void noGoldUI();
    void hideAllWnd();
    /// Redraws the currency bar.
    void UpdateMoney();
    void SetTitleBgVisible(bool visible);

    // Kept only until the game ends

    /// A `GameMode`.
    int GetCurSelMode() const { return m_nCurSelMode; }
    void SetCurSelMode(int mode) { m_nCurSelMode = mode; }
    /// The launch, in seconds since the epoch.
    std::int64_t GetFirstLoginTm() const { return m_nFirstLoginTm; }
    int secondsSinceLaunch() const { return static_cast<int>(wallClock().seconds() - m_nFirstLoginTm); }
    int GetAwardCoinCache() const { return m_nAwardCoinCache; }
    void SetAwardCoinCache(int coins) { m_nAwardCoinCache = coins; }
    int GetSelSpeedCache() const { return m_nSelSpeedCache; }
    void SetSelSpeedCache(int speedStep) { m_nSelSpeedCache = speedStep; }
    int GetLvIdCache() const { return m_nLvIdCache; }
    void SetLvIdCache(int level) { m_nLvIdCache = level; }
    void setplayScore(int score) { m_nPlayScore = score; }
    void setplayDistance(int distance) { m_nPlayDistance = distance; }
    void SetIsExistStatistics(bool sent) { m_bIsExistStatistics = sent; }
    void SetFinishPreUI(bool loaded) { m_bFinishPreUI = loaded; }

    // No screen asks for these.

    int getplayScore() const { return m_nPlayScore; }
    int getplayDistance() const { return m_nPlayDistance; }
    int getChapterID(int position);
    bool isExistSmallRole() const { return store().getString(StoreKey::SelectedPet).empty(); }

    /// The ladder screen outlives the menu scenes that show it.
    RefPtr<TiantiRank> m_pTiantiRank;
    std::vector<_tagWeights> m_vecWeights;

private:
    static int GameData::*playsLeftIn(int room);
    void resetDailyCounters();
    void LoadXml();
    void loadLevelRecords();
    int starsRequiredFor(int chapter) const;
    /// Tells the player when they fall short.
    bool hasDiamonds(int price);

    std::array<int, kTaskTypeCount> m_nTaskAllProgress{};
    int m_nPlayScore = 0;
    int m_nPlayDistance = 0;
    bool m_bOpenSound = false;
    bool m_bOpenMusic = false;
    bool m_bIsBuy = false;
    std::vector<int> m_vecRoleId;
    std::vector<int> m_vecRideId;
    std::vector<int> m_vecPetId;
    int m_nAwardCoinCache = 0;
    int m_nSelSpeedCache = 0;
    int m_nLvIdCache = 0;
    std::map<int, _tagLvInfo> m_mapLvInfo;
    std::map<int, int> m_mapNeedStar;
    int m_nInfiniteMaxScore = 0;
    bool m_bFinishPreUI = false;
    int m_nLastShowSignDay = -1;
    std::int64_t m_nFirstLoginTm = 0;
    int m_nCurSelMode = GameMode::Endless;
    int m_nVip = 0;
    int m_nCurDay = 0;
    int m_nTodayXunbaoCount = 0;
    int m_nDuizhan1LeftNum = 0;
    int m_nDuizhan2LeftNum = 0;
    int m_nDuizhan3LeftNum = 0;
    int m_nDuizhan4LeftNum = 0;
    bool m_bIsExistStatistics = false;
};
