/*
 * Loads the chapter table and several comma-separated lists of map names, then answers queries
 * from memory, apart from sky maps, whose chosen list is read on demand. initMap fills everything
 * and should run before the getters. Chapters, sections and maps are addressed by position, not by
 * id. Endless and guide maps come in list order first and at random after that.
 */
#include "Config/MapConfig.h"

#include "Config/RoleConfig.h"
#include "Config/TableRow.h"
#include "GameData/PlayerData.h"
#include "Prelude.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace MapConfig {
namespace {

using Names = std::vector<std::string>;

/// In the order of `AllSceneSec`.
constexpr std::array kEndlessLists{"gkTMX/infiniteTMX.txt", "gkTMX/infiniteTMX_TT.txt", "gkTMX/infiniteTMX_QG.txt",
                                   "gkTMX/infiniteTMX_PK.txt", "gkTMX/infiniteTMX_VIP.txt"};

std::vector<MapSec> g_vecMapSec;
Names g_vecSkyName;
// Sized from kEndlessLists, so the loop in initMap finds a slot for each file.
std::array<Names, kEndlessLists.size()> g_vecInfiniteTmx;
Names g_vecGuideTmx;
const ResetWithGame reset{g_vecMapSec, g_vecSkyName, g_vecInfiniteTmx, g_vecGuideTmx};

TmxMap readMap(TableRow row)
{
    return {row.integer(0), row.text(1)};
}

GK_Level readSection(TableRow row)
{
    return {row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4), row.rows("map", readMap)};
}

MapSec readChapter(TableRow row)
{
    return {row.integer(0), row.integer(1), row.rows("mapIndex", readSection)};
}

Names readList(std::string_view file)
{
    Names names;
    // White space before a name is skipped and blank pieces are dropped, so a list ending in a
    // comma and a line break gains no empty name.
    for (const std::string& piece : RoleConfig::splitString(loadRandSkyTmx(file), ",")) {
        if (const std::size_t start = piece.find_first_not_of(" \t\r\n"); start != piece.npos)
            names.push_back(piece.substr(start));
    }
    return names;
}

std::string anyOf(const Names& names)
{
    // An empty list must be caught first, since its last index would be -1.
    return names.empty() ? "" : names[randomInt(0, static_cast<int>(names.size()) - 1)];
}

std::string inOrderThenAtRandom(const Names& names, int index)
{
    // With three names, indices 0 to 2 give them in order, and 3 or more gives any of the three.
    return index < std::ssize(names) ? recordAt(names, index) : anyOf(names);
}

} // namespace

void initMap(std::string_view file)
{
    g_vecMapSec = readTable(file, "mapType", readChapter);
    initSkyMap("gkTMX/skyGK.txt");
    for (std::size_t mode = 0; mode < kEndlessLists.size(); ++mode)
        initInfiniteMap(kEndlessLists[mode], g_vecInfiniteTmx[mode]);
    initNewHandGuideMap("gkTMX/newbieGuideTxt.txt");
}

void initSkyMap(std::string_view file)
{
    g_vecSkyName = readList(file);
}

void initInfiniteMap(std::string_view file, std::vector<std::string>& target)
{
    target = readList(file);
}

void initNewHandGuideMap(std::string_view file)
{
    g_vecGuideTmx = readList(file);
}

std::string loadRandSkyTmx(std::string_view file)
{
    // A file that cannot be read counts as empty, so readList returns no names for it.
    return files().read(file).value_or("");
}

int getMapNum()
{
    return static_cast<int>(g_vecMapSec.size());
}

int getMapGkNum(int chapter)
{
    return recordAt(g_vecMapSec, chapter).nGkNum;
}

// The reference may point into the chapter table, so don't keep it across another initMap, which
// replaces that table.
const GK_Level& getGkLevel(int chapter, int section)
{
    return recordAt(recordAt(g_vecMapSec, chapter).vecGkLevel, section);
}

int getMapGkRunwayType(int chapter, int section)
{
    return getGkLevel(chapter, section).nRunwayType;
}

const TmxMap& getTmxMap(int chapter, int section, int index)
{
    return recordAt(getGkLevel(chapter, section).vecTmx, index);
}

// Works in two steps: it draws one name from the sky list, then reads the file of that name as a
// list of maps. These maps get a name but no id from a table. The file is read again on each call.
std::vector<TmxMap> getRandSkyTmx()
{
    std::vector<TmxMap> maps;
    if (g_vecSkyName.empty())
        return maps;
    for (std::string& name : readList(anyOf(g_vecSkyName)))
        maps.push_back({.szTmx = std::move(name)});
    return maps;
}

std::string getInfiniteRandTmx(int index)
{
    // The selected mode counts from 1 and the lists from 0, so mode 1 uses the first entry of
    // kEndlessLists. Reordering those files would give the modes each other's maps.
    const int list = static_cast<int>(PlayerData::getInstance()->getSceneModeSelect()) - 1;
    return inOrderThenAtRandom(recordAt(g_vecInfiniteTmx, list), index);
}

std::string getNewhandGuideTmx(int index)
{
    return inOrderThenAtRandom(g_vecGuideTmx, index);
}

} // namespace MapConfig
