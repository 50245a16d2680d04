#pragma once

#include "Scene/Shop/ItemShop.h"

/// Sells and selects the rides. Tapping the current one leaves the role on foot.
class chooseRide : public ItemShop {
public:
    chooseRide();
    static chooseRide* create() { return make<chooseRide>(); }
    /// The handler of a cell.
    void chooseRideID(Node* sender) { chooseItem(sender); }

private:
    bool isOwned(int index) const override { return GameData::getInstance()->IsExistRideId(index); }
    void addOwned(int index) override { GameData::getInstance()->addRideId(index); }
    int storedSelection() const override { return store().getInt(StoreKey::RideIndex, kNoItem); }
    void addFigure(Node& panel, int index) override;
    void select(int index) override { _chooseRideID(index); }
    void _chooseRideID(int index);
};
