/*
 * Binds the shared shop's hooks to the role data: a tapped cell goes to chooseItem, ownership is
 * asked of and recorded in GameData, and a selection ends in _chooseroloID.
 */
#pragma once

#include "Config/RoleConfig.h"
#include "Scene/Shop/ItemShop.h"

/// Sells and selects the roles.
class chooseRole : public ItemShop {
public:
    chooseRole();
    static chooseRole* create() { return make<chooseRole>(); }
    /// The handler of a cell.
    void chooseroloID(Node* sender) { chooseItem(sender); }

private:
    bool isOwned(int index) const override { return GameData::getInstance()->IsExistRoleId(index); }
    void addOwned(int index) override { GameData::getInstance()->addRoleId(index); }
    int storedSelection() const override { return RoleConfig::getStoredRole(); }
    void addFigure(Node& panel, int index) override;
    void select(int index) override { _chooseroloID(index); }
    void _chooseroloID(int index);
};
