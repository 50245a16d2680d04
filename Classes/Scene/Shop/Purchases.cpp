/*
 * Small helpers that report an event, pick the dialog for more money and bring the pre-run figures
 * up to date.
 */
#include "Scene/Shop/Purchases.h"

#include "Bridge/Pay_SDK.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Rewards/ExchangeDialogs.h"

void reportEvent(int event)
{
    if (event != StatEvent::None)
        Pay_SDK::getInstance()->addStatistics(event);
}

Node* createTopUpDialog(bool forDiamonds)
{
    if (forDiamonds)
        return addDiamond::create();
    return addGOLD::create();
}

void refreshPreRunFigures(Node* screen)
{
    // The cast gives null for a null pointer as well as for another kind of screen, so both are
    // ignored.
    if (auto* preRun = dynamic_cast<StartScene*>(screen))
        preRun->showPeople();
}
