/*
 * Builds jewel pets by kind; kinds count from 0 but pictures from 1, so kind 3 shows picture 4.
 */
#include "BaseControl/FlyingPickUps.h"

SmallPet* SmallPet::ofKind(int kind)
{
    SmallPet* pet = create(formatText("petJewel/petJewel_%d.png", kind + 1));
    pet->m_nKind = kind;
    pet->setAnchor({0.5f, 0});
    return pet;
}

BigPet* BigPet::ofKind(int kind)
{
    BigPet* pet = create(formatText("petJewel/petJewelBig_%d.png", kind + 1));
    pet->m_nKind = kind;
    return pet;
}
