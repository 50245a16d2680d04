#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The missile waves of the levels and of endless runs, found by the ids in their files.
namespace LevelConfig {

/// A wave.
struct RunNum {
    std::int16_t nHeight = 0;
    int nWave = 0;
    int nTriggerDis = 0;
};

/// A section.
struct MapIndex {
    int nId = 0;
    std::vector<RunNum> vecRunNum;
};

/// A chapter.
struct MapType {
    int nId = 0;
    std::vector<MapIndex> vecMapIndex;
};

void InitParseXml(std::string_view file);
void InitInfiniteParseXml(std::string_view file);
/// False, and `out` is left alone, if there is no such wave.
bool GetMapIndexInfo(int chapterId, int sectionId, int wave, RunNum& out);
bool GetInfiniteMapIndexInfo(int chapterId, int sectionId, int wave, RunNum& out);

} // namespace LevelConfig
