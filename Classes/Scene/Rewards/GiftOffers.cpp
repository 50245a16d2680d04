/*
 * Shows two gift offers, each with a pulsing title, a button that takes the pack and a button that
 * closes the offer. Both packs go through takePack, which plays the click, has Pay_SDK grant one
 * pack and reports the event.
 */
#include "Scene/Rewards/GiftOffers.h"

#include "Bridge/Pay_SDK.h"
#include "Scene/Common/Screen.h"

namespace {

void takePack(int pack, int event)
{
    playClickSound();
    Pay_SDK::getInstance()->GrantPack(pack, 1);
    Pay_SDK::getInstance()->addStatistics(event);
}

} // namespace

bool AwardNode::init()
{
    setName(kName);
    addDimmer(*this)->setName(kBarDimmerName);
    Node& floor = addLayout(*this, "res/csb/HeighSpeedLayer.csb", 1).child("heighSpeedFloor");
    onClick(floor, "btnGet", this, &AwardNode::btnGetAwardCallback);
    onClick(floor, "btnGiftOut", this, &AwardNode::btnGiftOutAwardCallback);
    // scaleBy multiplies the current scale, so TitleCallback has to restore it in every round.
    // Without that the title would grow to 1.5, then 2.25, and stay faded out.
    addSprite(floor, "heighSpeedTitle.png", floor.child("heighSpeedTitle").position(), 1)
        .runAction(forever(sequence(together(scaleBy(0.5f, 1.5f), fadeOut(0.5f)), delay(0.4f),
                                    call(this, &AwardNode::TitleCallback), delay(0.1f))));
    return true;
}

void AwardNode::TitleCallback(Node* title)
{
    title->setOpacity(255);
    title->setScale(1);
}

void AwardNode::btnGetAwardCallback(Node* /*sender*/)
{
    takePack(Pack::PropSet, StatEvent::PropPackTaken);
}

void AwardNode::btnGiftOutAwardCallback(Node* /*sender*/)
{
    playClickSound();
    removeFromParent();
}

bool Award_one::init()
{
    addDimmer(*this);
    Layout& root = addLayout(*this, "res/csb/GiftInfo.csb");
    // Here scaleTo and fadeTo name fixed values, so the sequence resets itself without a callback.
    // The title comes back at opacity 220, slightly see-through.
    root.child("giftFloor/GiftInfoTitle_0")
        .runAction(forever(sequence(together(scaleTo(0.7f, 1.4f), fadeOut(0.7f)), delay(0.5f), scaleTo(0.01f, 1),
                                    fadeTo(0.01f, 220))));
    onClick(root, "btnGiftOut", this, &Award_one::closeUI);
    onClick(root, "giftFloor/Button_2", this, &Award_one::buyStuff);
    return true;
}

void Award_one::buyStuff(Node* /*sender*/)
{
    takePack(Pack::GiftSet, StatEvent::GiftPackTaken);
}

void Award_one::closeUI(Node* /*sender*/)
{
    playClickSound();
    removeFromParent();
}
