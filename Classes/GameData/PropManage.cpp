/*
 * Keeps the owned props in a map, with one store key for each. `init` loads those that the store
 * knows, and `addProp` changes a count and saves it at once. The getters read only the map and
 * give 0 or empty text for a prop that is not in it.
 */
#include "GameData/PropManage.h"

#include "Config/PriceTables.h"
#include "Config/RoleConfig.h"
#include "GameData/StoreKeys.h"
#include "utils/Records.h"

namespace {

struct PropKind {
    int meter = 0;
    std::string_view icon;
};

// Indexed by prop id, so the order must follow `PropId`: entry 4, `SuperRush`, has 250 meters.
constexpr std::array<PropKind, PropId::Count> kPropKinds{{
    {120, "otherPng/reliveImg.png"},
    {100, "otherPng/0.png"},
    {5, "otherPng/deadRushImg.png"},
    {100, "otherPng/protectImg.png"},
    {250, "otherPng/pic_item_d11.png"},
    {200, "otherPng/pic_item_d22.png"},
    {5, "otherPng/pic_item_d33.png"},
}};

} // namespace

BuyPropUnit::BuyPropUnit(int id)
{
    const std::string saved = store().getString(StoreKey::prop(id));
    if (saved.empty())
        return;
    // "120,2,otherPng/0.png" gives meter 120, count 2 and the icon path. The comma separates the
    // fields, so no path may contain one.
    const std::vector<std::string> fields = RoleConfig::splitString(saved, ",");
    m_nId = id;
    m_nMeter = toInt(recordAt(fields, 0));
    m_nCount = toInt(recordAt(fields, 1));
    m_szIcon = recordAt(fields, 2);
}

void BuyPropUnit::savePropBuy() const
{
    // A unit without an id has no key to be saved under.
    if (m_nId != -1)
        store().setString(StoreKey::prop(m_nId), formatText("%d,%d,%s", m_nMeter, m_nCount, m_szIcon.c_str()));
}

std::unique_ptr<PropManage> PropManage::_instance;

PropManage* PropManage::getInstance()
{
    return madeOnFirstUse(_instance);
}

void PropManage::init()
{
    for (int id = 0; id < PropId::Count; ++id) {
        // A prop with nothing in the store keeps the id -1 and gets no entry.
        if (auto* unit = make<BuyPropUnit>(id); unit->m_nId >= 0)
            m_pDict[id] = unit;
    }
}

void PropManage::addProp(int id, int count)
{
    const int total = saturatingSum(getPropNum(id), count);
    RefPtr<BuyPropUnit>& unit = m_pDict[id];
    if (!unit)
        unit = make<BuyPropUnit>(id);
    // A unit for a prop never owned comes with the id -1, which `savePropBuy` skips, so the id
    // must be set before saving.
    unit->m_nId = id;
    unit->m_nCount = total;
    // Meter and icon are taken from the table at each change, which replaces whatever values the
    // save held.
    unit->m_nMeter = recordAt(kPropKinds, id).meter;
    unit->m_szIcon = recordAt(kPropKinds, id).icon;
    unit->savePropBuy();
}

const BuyPropUnit* PropManage::find(int id) const
{
    return valueOr(m_pDict, id, nullptr);
}

int PropManage::getPropNum(int id) const
{
    return find(id) ? find(id)->m_nCount : 0;
}

int PropManage::getPropMeter(int id) const
{
    return find(id) ? find(id)->m_nMeter : 0;
}

std::string PropManage::getPropIcon(int id) const
{
    return find(id) ? find(id)->m_szIcon : "";
}

int PropManage::GetItemPrice(int id) const
{
    return ItemPriceConfData::getInstance()->GetItemPrice(id);
}
