#pragma once

#include "Prelude.h"

/// The props that are bought before a run. The super ones cost diamonds, the others gold.
namespace PropId {
enum : int { Rush, Relive, Score, Shield, SuperRush, SuperRelive, SuperScore, Count };

constexpr bool costsDiamonds(int prop)
{
    return prop >= SuperRush;
}
} // namespace PropId

/// The prop layers of a map, in the order in which they are picked up.
inline constexpr std::array<std::string_view, 10> g_szPropName{
    "magnet", "secenProp", "rush", "paopao", "changecoin", "aspirine", "bolus", "qoltu_tips", "defense", "sarvelin"};

/// What the player has of one prop.
class BuyPropUnit : public Ref {
public:
    /// Reads it from the store. If it was never owned, its id is -1.
    explicit BuyPropUnit(int id);
    void savePropBuy() const;

    int m_nId = -1;
    /// The length of the rush that it grants.
    int m_nMeter = 0;
    int m_nCount = 0;
    std::string m_szIcon;
};

/// The owned props. One that was never owned has no count, no meter and no icon.
class PropManage {
public:
    PropManage() { init(); }
    static PropManage* getInstance();

    /// A negative count uses some. Saved at once.
    void addProp(int id, int count);
    int getPropNum(int id) const;
    int getPropMeter(int id) const;
    std::string getPropIcon(int id) const;
    int GetItemPrice(int id) const;

private:
    void init();
    const BuyPropUnit* find(int id) const;

    static std::unique_ptr<PropManage> _instance;
    std::map<int, RefPtr<BuyPropUnit>> m_pDict;
};
