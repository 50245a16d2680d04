/*
 * Describes the ride shop to `ItemShop` and carries a choice over to `RideConfig` and the store.
 * The item's index is stored as it is, while `RideConfig` gets the mounted flag and ride id that
 * belong to it.
 */
#include "Scene/Shop/chooseRide.h"

#include "Config/RideConfig.h"
#include "Scene/Shop/chooseModel.h"

chooseRide::chooseRide()
    : ItemShop({
          .name = "chooseRide",
          .foreignTitle = "pic_role_title",
          .dimming = 150,
          .descriptionKey = "ride_",
          .descriptionAlign = Align::Left,
          .buyTexts = "equ/ride_buy.xml",
          .cancelButtonDrop = 40,
          .items = {{gold(25000), "name/xiaodianping.png", StatEvent::Ride0Bought},
                    {gold(30000), "name/pic_xiaodianyu.png"},
                    {diamonds(120), "name/anye.png", StatEvent::Ride2Bought},
                    {diamonds(200), "name/lieyan.png", StatEvent::Ride3Bought, StatEvent::Ride3Chosen},
                    {diamonds(300), "name/pic_quenlith.png", StatEvent::None, StatEvent::Ride4Chosen},
                    {diamonds(380), "name/pic_zisefb4563.png", StatEvent::None, StatEvent::Ride5Chosen}},
      })
{
}

void chooseRide::addFigure(Node& panel, int index)
{
    panel.addChild(chooseModel::createRideBody(index))->setPosition(panel.size().center());
}

void chooseRide::_chooseRideID(int index)
{
    // One entry per item, in the order of the shop's list. Items 2 and 4 give the same result, as
    // do 3 and 5: item 5 is mounted with ride id 1.
    constexpr struct {
        bool mounted;
        int rideId;
    } kMounts[] = {{false, 0}, {false, 0}, {true, 0}, {true, 1}, {true, 0}, {true, 1}};

    const int chosen = isMarked(index) ? kNoItem : index;
    RideConfig::sethasRide(chosen != kNoItem);
    store().setInt(StoreKey::RideIndex, chosen);
    markChosen(chosen);
    // `kNoItem` is -1 and has no entry in `kMounts`, so a ride that was put away ends here.
    if (chosen == kNoItem)
        return;
    const auto [mounted, rideId] = kMounts[index];
    RideConfig::setIsRide(mounted);
    RideConfig::setRideId(rideId);
    store().setBool(StoreKey::IsRide, mounted);
}
