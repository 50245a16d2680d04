/*
 * Sets up the shared shop for the roles and supplies what differs: the price list, the animated
 * figure and the act of choosing. An item's position in the list is its role index, and the same
 * index picks the figure's file and placement, so these must keep one order.
 */
#include "Scene/Shop/chooseRole.h"

#include "Config/RideConfig.h"
#include "Scene/Common/Screen.h"

chooseRole::chooseRole()
    : ItemShop({
          .name = "chooseRole",
          .foreignTitle = "pic_ride_title",
          .descriptionKey = "role_",
          .buyTexts = "equ/role_buy.xml",
          .introductions = "equ/role_explain.xml",
          .items = {{gold(0), "name/dorvanis.png"},
                    {gold(30000), "name/xiaopangs.png", StatEvent::Role1Bought},
                    {diamonds(88), "name/pelve.png", StatEvent::Role2Bought},
                    {diamonds(198), "name/lunovi.png", StatEvent::Role3To5Bought},
                    {diamonds(238), "name/pic_haqi.png", StatEvent::Role3To5Bought, StatEvent::Role4Chosen},
                    {diamonds(238), "name/pic_talvise.png", StatEvent::Role3To5Bought, StatEvent::Role5Chosen}},
      })
{
}

void chooseRole::addFigure(Node& panel, int index)
{
    // Needs one entry per item, since the index is not checked. An entry without a scale takes
    // 0.4; index 5 is shifted by (-50, -60) and drawn at 0.6.
    constexpr struct {
        Vec2 offset;
        float scale = 0.4f;
    } kPlaces[] = {{{0, -10}}, {{0, -10}}, {{0, -10}}, {{0, -80}}, {{-50, -20}}, {{-50, -60}, 0.6f}};

    const auto [offset, scale] = kPlaces[index];
    addLoopingEffect(panel, roleFigureFile(index), panel.size().center() + offset, 10).setScale(scale);
}

void chooseRole::_chooseroloID(int index)
{
    RideConfig::setRoleId(index);
    store().setInt(StoreKey::RoleIndex, index);
    markChosen(index);
}
