#pragma once

#include "GameData/Statistics.h"

#include <string>
#include <string_view>

namespace Pack {
enum : int {
    Diamonds1 = 1,
    Diamonds2,
    Diamonds3,
    Diamonds4,
    Diamonds5,
    Diamonds6,
    GiftSet,
    Revive,
    PropSet,
    Vip1,
    Vip2,
    Vip3,
};
}

/// The game's calls into the shell, and the offer packs. What the shell cannot answer is empty.
class Pay_SDK {
public:
    static Pay_SDK* getInstance();

    /// Sends a `StatEvent`.
    void addStatistics(int event);
    /// Events go out as they happen, so there is nothing left to send.
    void submitStatustics() {}
    std::string getDeviceId();
    std::string getSimSerialNumber();

    /// Hands over a `Pack` without any payment, and redraws the currency bar. Only diamonds heed the count.
    void GrantPack(int pack, int count);

    /// Empty until the shell has delivered it, which it may do from any thread.
    static std::string userId();
    static void setUserId(std::string_view id);

private:
    static std::string m_szUserId;
};
