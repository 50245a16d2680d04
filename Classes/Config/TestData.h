#pragma once

#include "utils/Singleton.h"

#include <deque>
#include <string>

/// Names for made-up players.
class TestData : public CSingleton<TestData> {
public:
    void Init();

    std::deque<std::string> m_dqName;
};
