#pragma once

#include "engine/base/Strings.h"

#include <cstdlib>
#include <random>

/// Dice for a test that tries things at random. It is short and always the same, unless TUMBLEDASH_TRIAL_LENGTH (a
/// factor) or TUMBLEDASH_TRIAL_SEED say otherwise.
class Trial {
protected:
    static int rounds(int usually) { return usually * setting("TUMBLEDASH_TRIAL_LENGTH"); }

    int roll(std::size_t sides) { return static_cast<int>(m_dice() % sides); }
    template <class List>
    const auto& anyOf(const List& list)
    {
        return list[roll(std::size(list))];
    }

private:
    static int setting(const char* name)
    {
        const char* text = std::getenv(name);
        return text ? engine::toInt(text) : 1;
    }

    std::mt19937 m_dice{static_cast<unsigned>(setting("TUMBLEDASH_TRIAL_SEED"))};
};
