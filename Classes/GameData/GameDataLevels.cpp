/*
 * Keeps the stars and best score of each level in a map, filled from one store string, and derives
 * from it how far the player has come. The setters keep the larger value and write the whole
 * string back through `saveLvInfo`. Whether a chapter is open is a separate flag in the store:
 * `isCanUnlock` only tests the conditions, and the chapter stays closed until `unlockChapter` sets
 * the flag.
 */
#include "GameData/GameData.h"

#include "GameData/NumberLists.h"
#include "utils/Records.h"

namespace {

constexpr int kMostStars = 3;
/// The star table and the save already have a place for a chapter after the last.
constexpr int kChapterSlots = kChapterCount + 1;
// Tells an unknown level, with -1, from a known one that has not been won, with 0.
constexpr GameData::_tagLvInfo kNoRecord{.nStar = -1, .nHisScore = -1};

/// Reads "level:stars,score".
std::optional<GameData::_tagLvInfo> parseLevelRecord(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::size_t comma = text.find(',', colon);
    // A missing colon ends here too, because a search that starts at `npos` finds nothing.
    if (comma == text.npos)
        return {};
    // A field that is no number becomes -1, which the range check below rejects. "7:3,1200" gives
    // level 7 with 3 stars and 1200 points; "7:x,1200" gives nothing.
    const int level = parseNumber(text.substr(0, colon)).value_or(-1);
    const int stars = parseNumber(text.substr(colon + 1, comma - colon - 1)).value_or(-1);
    const int score = parseNumber(text.substr(comma + 1)).value_or(-1);
    if (level < 1 || level > kLevelCount || stars < 0 || stars > kMostStars || score < 0)
        return {};
    return GameData::_tagLvInfo{level, stars, score};
}

} // namespace

void GameData::loadLevelRecords()
{
    // Every level gets a zero record first. Levels that the save lacks or garbles then read as 0,
    // and the setters, which skip levels outside the map, can reach them.
    for (int level = 1; level <= kLevelCount; ++level)
        m_mapLvInfo[level] = {.nId = level};

    const std::string saved = store().getString(StoreKey::LevelRecords);
    // This relies on the zero records above: with an empty map each level would be written as -1,
    // which `parseLevelRecord` refuses.
    if (saved.empty())
        saveLvInfo();
    for (const std::string& text : splitText(saved, ';')) {
        // A bad entry costs only its own level. If a level occurs twice, the later entry wins.
        if (const auto record = parseLevelRecord(text))
            m_mapLvInfo[record->nId] = *record;
    }
}

void GameData::saveLvInfo()
{
    std::string text;
    for (int level = 1; level <= kLevelCount; ++level)
        text += formatText("%d:%d,%d", level, getLvStar(level), getHisLvScore(level)) + ";";
    store().setString(StoreKey::LevelRecords, text);
}

int GameData::getLvStar(int level) const
{
    return valueOr(m_mapLvInfo, level, kNoRecord).nStar;
}

int GameData::getHisLvScore(int level) const
{
    return valueOr(m_mapLvInfo, level, kNoRecord).nHisScore;
}

void GameData::setLvStar(int level, int stars)
{
    // Without this check `[]` would add a record for an unknown level, and `getChapterTotalStar`
    // could count its stars.
    if (m_mapLvInfo.contains(level))
        m_mapLvInfo[level].nStar = std::max(getLvStar(level), stars);
    saveLvInfo();
}

void GameData::setHisLvScore(int level, int score)
{
    if (m_mapLvInfo.contains(level))
        m_mapLvInfo[level].nHisScore = std::max(getHisLvScore(level), score);
    saveLvInfo();
}

void GameData::setInfiniteMaxScore(int score)
{
    if (score <= m_nInfiniteMaxScore)
        return;
    m_nInfiniteMaxScore = score;
    store().setInt(StoreKey::InfiniteMaxScore, score);
}

int GameData::getChapterTotalStar(int chapter) const
{
    int total = 0;
    for (const auto& [level, record] : m_mapLvInfo) {
        // Level ids are turned into a chapter counted from 0. For chapter 2, level 12 gives 11 / 6
        // = 1 and counts, while level 13 gives 12 / 6 = 2 and does not.
        if ((level - 1) / kSectionsPerChapter < chapter)
            total += record.nStar;
    }
    return total;
}

int GameData::getMinUnlockInChapter(int chapter) const
{
    if (chapter < 1 || chapter > kChapterCount)
        return 1;
    int section = 1;
    // The last section is never tested, so the result stays at 6 or below. With stars in sections
    // 1, 2 and 4 the result is 3.
    while (section < kSectionsPerChapter && getLvStar(levelId(chapter, section)) > 0)
        ++section;
    return section;
}

bool GameData::isUnlock(int chapter) const
{
    return chapter == 1 ||
           (chapter > 1 && chapter <= kChapterSlots && store().getBool(StoreKey::chapterUnlocked(chapter)));
}

void GameData::unlockChapter(int chapter)
{
    if (chapter >= 1 && chapter <= kChapterCount)
        store().setBool(StoreKey::chapterUnlocked(chapter), true);
}

bool GameData::isCanUnlock(int chapter) const
{
    if (chapter <= 1 || chapter > kChapterSlots)
        return chapter == 1;
    const int previous = chapter - 1;
    const auto hasStar = [&](int section) { return getLvStar(levelId(previous, section)) > 0; };
    // Two conditions: enough stars in all chapters up to the previous one, and at least one star
    // in each section of the previous one. For chapter 2 the latter means levels 1 to 6.
    return getChapterTotalStar(previous) >= starsRequiredFor(chapter) &&
           std::ranges::all_of(std::views::iota(1, kSectionsPerChapter + 1), hasStar);
}

int GameData::getNeedStar(int chapter) const
{
    return starsRequiredFor(chapter) - getChapterTotalStar(chapter);
}

int GameData::starsRequiredFor(int chapter) const
{
    // A chapter without an entry in the table requires no stars.
    return valueOr(m_mapNeedStar, chapter, 0);
}

int GameData::getChapterID(int position)
{
    const std::string saved = store().getString(StoreKey::ChapterIds);
    if (!saved.empty())
        return recordAt(parseNumberList(saved), position);
    store().setString(StoreKey::ChapterIds, "1,0,0,0,0,0");
    return -1;
}
