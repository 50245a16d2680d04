#pragma once

#include "Config/MapConfig.h"

/// What ends a section. The three spare kinds count nothing.
enum class RunGoalKind { Score = 1, Distance, Spare3, Spare4, Spare5, EndMarker };

/// Hands out the map files of a section in order, and holds its goal.
class MapControl {
public:
    /// Positions count from 0.
    MapControl(int chapter, int section, int runwayType);
    /// A random sky run, for the bonus scene.
    MapControl();

    /// The last file repeats. Empty when the section has no maps.
    std::string getTmxName();
    void setNextGk();
    int getMapCount() const;

    int m_nCurChapter = 0;
    int m_nCurSection = 0;
    int m_nGkNum = 0;
    int m_nRunwayType = 0;
    int m_nTarget = 0;
    RunGoalKind m_nGoalKind = RunGoalKind::EndMarker;

private:
    void initRunway();

    int m_nTmxIndex = 0;
    int m_nTmxNum = 0;
    std::vector<MapConfig::TmxMap> m_vecTmx;
    MapConfig::GK_Level m_curGkLevel;
};
