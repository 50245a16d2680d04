/*
 * Pays out a prize by passing its amount or id to whichever store of the player's belongings its
 * kind calls for.
 */
#include "Scene/Rewards/Prize.h"

#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "Scene/Pets/PetCollection.h"

void Prize::grant() const
{
    GameData& data = *GameData::getInstance();
    switch (kind) {
    case Gold:
        data.addGold(amount);
        break;
    case Diamonds:
        data.addDiamond(amount);
        break;
    case Lives:
        data.addLife(amount);
        break;
    case Prop:
        PropManage::getInstance()->addProp(id, amount);
        break;
    case Pet:
        addOwnedPet(petType, id);
        break;
    case FreeHunt:
        // The counter holds the free hunts already used, and onClickFreeXB adds 1 for each.
        // Subtracting therefore gives hunts back.
        data.AddXunbaoNum(-amount);
        break;
    case Role:
        data.IsExistRoleId(id) ? data.addDiamond(amount) : data.addRoleId(id);
        data.saveUserInfo();
        break;
    case Ride:
        data.IsExistRideId(id) ? data.addDiamond(amount) : data.addRideId(id);
        data.saveUserInfo();
        break;
    }
}
