/*
 * Holds the upcoming distances in ascending order, which lets GetICBg stop at the first match.
 * PopICBg invalidates the pointer that GetFirstICBg gave out.
 */
#include "Config/InfiniteCBg.h"

void InfiniteCBg::Init()
{
    m_dqICBg = {{500}, {800}, {1200}, {1600}, {2200}, {3000}, {4000}, {5000}, {6000}, {7000}, {8500}, {10000}, {12000}};
}

_tagICBg* InfiniteCBg::GetFirstICBg()
{
    return m_dqICBg.empty() ? nullptr : &m_dqICBg.front();
}

void InfiniteCBg::PopICBg()
{
    if (!m_dqICBg.empty())
        m_dqICBg.pop_front();
}

// With a fresh queue, 900 and 1200 both give 1200, and 12001 gives 0.
int InfiniteCBg::GetICBg(int distance) const
{
    for (const _tagICBg& change : m_dqICBg) {
        if (change.nDistance >= distance && !change.bUsed)
            return change.nDistance;
    }
    return 0;
}
