/*
 * Turns a chapter and section into a sequence of map file names and a goal, both taken from
 * MapConfig. The index moves on with each name handed out until it rests on the last, so callers
 * can go on asking for as long as the run lasts.
 */
#include "GamePlay/MapControl.h"

#include "Prelude.h"

MapControl::MapControl(int chapter, int section, int /*runwayType*/)
    : m_nCurChapter(chapter),
      m_nCurSection(section),
      m_nGkNum(MapConfig::getMapGkNum(chapter)),
      m_nRunwayType(MapConfig::getMapGkRunwayType(chapter, section))
{
    initRunway();
}

// No goal kind is set here, so it stays EndMarker beside the huge target.
MapControl::MapControl() : m_nTarget(100'000'000), m_vecTmx(MapConfig::getRandSkyTmx())
{
    m_nTmxNum = static_cast<int>(m_vecTmx.size());
}

void MapControl::initRunway()
{
    m_curGkLevel = MapConfig::getGkLevel(m_nCurChapter, m_nCurSection);
    m_vecTmx = m_curGkLevel.vecTmx;
    m_nTmxNum = std::min(m_curGkLevel.nMapNum, static_cast<int>(m_vecTmx.size()));
    m_nTarget = m_curGkLevel.nGoalValue;
    m_nGoalKind = static_cast<RunGoalKind>(m_curGkLevel.nGoalType);
    if (m_vecTmx.empty())
        logError(formatText("section %d-%d has no maps", m_nCurChapter + 1, m_nCurSection + 1));
}

std::string MapControl::getTmxName()
{
    if (m_vecTmx.empty())
        return {};
    // Copied before the index moves. With three files, successive calls give files 0, 1, 2, 2.
    const std::string name = m_vecTmx[m_nTmxIndex].szTmx;
    if (m_nTmxIndex + 1 < m_nTmxNum)
        ++m_nTmxIndex;
    return name;
}

void MapControl::setNextGk()
{
    if (m_nCurSection + 1 < m_nGkNum)
        ++m_nCurSection;
    m_nRunwayType = MapConfig::getMapGkRunwayType(m_nCurChapter, m_nCurSection);
    m_nTmxIndex = 0;
}

int MapControl::getMapCount() const
{
    return MapConfig::getMapNum();
}
