/*
 * Keeps two tables of the same shape, one for levels and one for endless runs, each nested as
 * chapters, sections and waves. The Init functions replace a whole table, and the getters share
 * findWave to search theirs.
 */
#include "Config/LevelConfig.h"

#include "Config/TableRow.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace LevelConfig {
namespace {

std::vector<MapType> g_vecLevelMapType;
std::vector<MapType> g_vecInfiniteMapType;
const ResetWithGame reset{g_vecLevelMapType, g_vecInfiniteMapType};

RunNum readWave(TableRow row)
{
    // The fields follow the order of the struct, as designated initialisers must, not that of the
    // columns. The cast allows the narrowing inside braces, but a height beyond 16 bits wraps:
    // 40000 becomes -25536.
    return {
        .nHeight = static_cast<std::int16_t>(row.integer(2)), .nWave = row.integer(0), .nTriggerDis = row.integer(1)};
}

MapIndex readSection(TableRow row)
{
    return {row.integer(0), row.rows("runNum", readWave)};
}

MapType readChapter(TableRow row)
{
    return {row.integer(0), row.rows("mapIndex", readSection)};
}

bool findWave(const std::vector<MapType>& table, int chapterId, int sectionId, int wave, RunNum& out)
{
    const std::vector<RunNum>& waves = recordWithId(recordWithId(table, chapterId).vecMapIndex, sectionId).vecRunNum;
    // If two rows of a section share a wave number, the first one is taken.
    const auto found = std::ranges::find(waves, wave, &RunNum::nWave);
    if (found == waves.end())
        return false;
    out = *found;
    return true;
}

} // namespace

void InitParseXml(std::string_view file)
{
    g_vecLevelMapType = readTable(file, "mapType", readChapter);
}

void InitInfiniteParseXml(std::string_view file)
{
    g_vecInfiniteMapType = readTable(file, "mapType", readChapter);
}

bool GetMapIndexInfo(int chapterId, int sectionId, int wave, RunNum& out)
{
    return findWave(g_vecLevelMapType, chapterId, sectionId, wave, out);
}

bool GetInfiniteMapIndexInfo(int chapterId, int sectionId, int wave, RunNum& out)
{
    return findWave(g_vecInfiniteMapType, chapterId, sectionId, wave, out);
}

} // namespace LevelConfig
