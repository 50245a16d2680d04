#pragma once

#include "Scene/Shop/ItemShop.h"

/// A shop for the three flying pets. No screen opens it: pets come from the eggs of `PetSelect`.
class choosePet : public ItemShop {
public:
    choosePet();
    static choosePet* create() { return make<choosePet>(); }

private:
    bool isOwned(int index) const override { return GameData::getInstance()->IsExistPetId(index); }
    void addOwned(int index) override { GameData::getInstance()->addPetId(index); }
    int storedSelection() const override { return store().getInt(StoreKey::PetIndex, kNoItem); }
    void addFigure(Node& panel, int index) override;
    void select(int index) override;
};
