/*
 * Loads the pet types with their pets from a table file and answers by position. Until initPet has
 * run, the getters give empty records and zero counts. getPetConfId works apart from that table:
 * it turns the stored choice into a rate id through a fixed grid.
 */
#include "Config/PetConfig.h"

#include "Config/TableRow.h"
#include "GameData/StoreKeys.h"
#include "Prelude.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace {

std::vector<PetManage> g_vecPetManage;
int g_nPetTotalNum = 0;
const ResetWithGame reset{g_vecPetManage, g_nPetTotalNum};

/// By type and index; 0 where there is no pet.
constexpr std::array<std::array<int, 8>, 5> kPetRateIds{{
    {24, 22, 23},
    {5, 4, 3, 2, 7, 6, 1, 8},
    {13, 14, 10, 12, 11, 9},
    {16, 17, 15, 18},
    {21, 19, 20},
}};

PetInfo readPet(TableRow row)
{
    return {row.integer(0), row.text(1),  row.text(2),  row.text(3),  row.text(4),  row.text(5),
            row.text(6),    row.text(7),  row.text(8),  row.real(9),  row.real(10), row.real(11),
            row.real(12),   row.real(13), row.real(14), row.real(15), row.text(16)};
}

PetManage readPetType(TableRow row)
{
    return {row.integer(0), row.rows("pet", readPet)};
}

} // namespace

void initPet(std::string_view file)
{
    g_vecPetManage = readTable(file, "petType", readPetType);
    // Starts from 0 so that loading again does not add to the old total.
    g_nPetTotalNum = 0;
    for (const PetManage& type : g_vecPetManage)
        g_nPetTotalNum += static_cast<int>(type.vecPet.size());
}

const PetInfo& getPetInfo(int type, int index)
{
    return recordAt(getPetType(type).vecPet, index);
}

const PetManage& getPetType(int type)
{
    return recordAt(g_vecPetManage, type);
}

int getPetTypeNum()
{
    return static_cast<int>(g_vecPetManage.size());
}

int getPetTotalNum()
{
    return g_nPetTotalNum;
}

int getPetConfId()
{
    const std::vector<std::string> key = splitText(store().getString(StoreKey::SelectedPet), '_');
    // The stored key is "type_index": "1_4" picks row 1, place 4, which gives 7. A key without
    // both parts, or a cell left at 0 as for "0_5", ends as -1.
    const int id = key.size() < 2 ? 0 : recordAt(recordAt(kPetRateIds, toInt(key[0])), toInt(key[1]));
    return id > 0 ? id : -1;
}
