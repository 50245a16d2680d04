#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Which maps each run plays. Chapters and sections are positions from 0; one outside the table is empty.
namespace MapConfig {

struct TmxMap {
    int nId = 0;
    std::string szTmx;
};

/// A section.
struct GK_Level {
    int nId = 0;
    int nMapNum = 0;
    int nRunwayType = 0;
    int nGoalType = 0;
    int nGoalValue = 0;
    std::vector<TmxMap> vecTmx;
};

/// A chapter.
struct MapSec {
    int nId = 0;
    int nGkNum = 0;
    std::vector<GK_Level> vecGkLevel;
};

/// Also reads the lists of the bonus, endless and guide runs.
void initMap(std::string_view file);
void initSkyMap(std::string_view file);
void initInfiniteMap(std::string_view file, std::vector<std::string>& target);
void initNewHandGuideMap(std::string_view file);
/// The whole text of a list.
std::string loadRandSkyTmx(std::string_view file);

/// The number of chapters.
int getMapNum();
int getMapGkNum(int chapter);
const GK_Level& getGkLevel(int chapter, int section);
int getMapGkRunwayType(int chapter, int section);
const TmxMap& getTmxMap(int chapter, int section, int index);

/// The maps of one of the bonus runs.
std::vector<TmxMap> getRandSkyTmx();
/// From the run record's list: in order, and past its end at random. Empty if the list is.
std::string getInfiniteRandTmx(int index);
std::string getNewhandGuideTmx(int index);

} // namespace MapConfig
