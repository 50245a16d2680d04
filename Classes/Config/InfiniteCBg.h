#pragma once

#include "utils/Singleton.h"

#include <deque>

struct _tagICBg {
    int nDistance = 0;
    bool bUsed = false;
};

/// The distances at which an endless run changes its scenery, nearest first.
class InfiniteCBg : public CSingleton<InfiniteCBg> {
public:
    /// Fills the queue afresh.
    void Init();
    /// Null when all have been passed.
    _tagICBg* GetFirstICBg();
    void PopICBg();
    /// The first unused change at or beyond that distance, or 0.
    int GetICBg(int distance) const;

private:
    std::deque<_tagICBg> m_dqICBg;
};
