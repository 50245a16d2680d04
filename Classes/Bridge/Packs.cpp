/*
 * Hands out a pack by its number: diamonds and props go straight into the game's data, while the
 * others act through a screen or run that must be open. If that screen or run is missing, the
 * helper does nothing.
 */
#include "Bridge/Pay_SDK.h"

#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Rewards/VipRequest.h"

namespace {

void grantGiftSet()
{
    if (auto* preRun = findScreen<StartScene>(StartScene::kName))
        preRun->refresh();
}

void grantRevive()
{
    if (GamePlayScene* run = GamePlayScene::current())
        run->roleReLive();
}

void grantPropSet()
{
    PropManage* props = PropManage::getInstance();
    props->addProp(PropId::Shield, 10);
    props->addProp(PropId::Rush, 15);
    props->addProp(PropId::Relive, 10);
    // The props are already added at this point. The screen, if open, only has to show the new
    // numbers.
    if (auto* preRun = findScreen<StartScene>(StartScene::kName))
        preRun->updataStuffnumber();
}

/// The level that is selected on the VIP screen, whichever pack was named.
void grantVip()
{
    // The VIP screen is a child of the title screen, so both must exist.
    Node* title = findScreen(TitleScene::kName);
    if (auto* screen = title ? title->childByName<VipRequest>(VipRequest::kName) : nullptr)
        screen->BuySuccessfulCallback();
}

} // namespace

void Pay_SDK::GrantPack(int pack, int count)
{
    GameData* data = GameData::getInstance();
    // The range tests need the Pack values to stay consecutive. Diamonds3 has the value 3 and asks
    // for amount type 2, which is then multiplied by the count.
    if (pack >= Pack::Diamonds1 && pack <= Pack::Diamonds6)
        data->addDiamond(data->getDiamondTypeNum(pack - Pack::Diamonds1) * count);
    else if (pack == Pack::GiftSet)
        grantGiftSet();
    else if (pack == Pack::Revive)
        grantRevive();
    else if (pack == Pack::PropSet)
        grantPropSet();
    else if (pack >= Pack::Vip1 && pack <= Pack::Vip3)
        grantVip();
    data->UpdateMoney();
}
