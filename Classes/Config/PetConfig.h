#pragma once

// The collectable pets, by position. One outside the table is empty.

#include <string>
#include <string_view>
#include <vector>

/// The numbered fields are columns of the file that nothing uses.
struct PetInfo {
    int nId = 0;
    std::string szField2;
    std::string szNameImg;
    /// Goes before `szNameImg`, `szImg` and `szLockImg`.
    std::string szPath;
    /// Goes before each of `szFrames`.
    std::string szFramePrefix;
    std::string szField6;
    std::string szImg;
    std::string szLockImg;
    /// A comma list.
    std::string szFrames;
    float fField10 = 0, fField11 = 0, fField12 = 0, fField13 = 0, fField14 = 0, fField15 = 0, fField16 = 0;
    /// A comma list of up to six lines.
    std::string szDesc;
};

struct PetManage {
    int nTypeId = 0;
    std::vector<PetInfo> vecPet;
};

void initPet(std::string_view file);
const PetInfo& getPetInfo(int type, int index);
const PetManage& getPetType(int type);
int getPetTypeNum();
int getPetTotalNum();
/// The id of the stored pet's rates; -1 for none.
int getPetConfId();
