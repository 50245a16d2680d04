/*
 * Describes the pet shop to `ItemShop` and keeps the chosen pet's index in the store.
 */
#include "Scene/Shop/choosePet.h"

#include "Scene/Shop/chooseModel.h"

choosePet::choosePet()
    : ItemShop({
          .name = "choosePet",
          .layout = "res/csb/choosePet.csb",
          .descriptionKey = "flying_pet_",
          .buyTexts = "equ/pet_buy.xml",
          .introductions = "equ/pet_explain.xml",
          // Its window is narrower, for three pets.
          .closeButton = std::nullopt,
          .items = {{gold(25000), "petAll/0_0_name.png", StatEvent::Pet0Bought},
                    {diamonds(68), "petAll/0_1_name.png", StatEvent::Pet1Bought},
                    {diamonds(115), "petAll/0_2_name.png", StatEvent::Pet2Bought}},
      })
{
}

void choosePet::addFigure(Node& panel, int index)
{
    panel.addChild(chooseModel::createPet(index))->setPosition(panel.size().center());
}

void choosePet::select(int index)
{
    // A tap on the marked pet puts it away: -1 is stored and the marks are cleared. A tap on
    // another one replaces the choice.
    const int chosen = isMarked(index) ? kNoItem : index;
    store().setInt(StoreKey::PetIndex, chosen);
    markChosen(chosen);
}
