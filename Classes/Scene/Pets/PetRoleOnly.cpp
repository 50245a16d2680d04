/*
 * Sells six companion pets and lets the player select one, with a cell for each. Cells pass taps
 * to the screen: buying first opens a confirmation, and only onSureBuy pays, marks the cell and
 * stores the flag. A selection is accepted only for the pet that matches the stored role. Pets
 * count from 1, so cells and flags are found at pet - 1, and 0 stands for no pet.
 */
#include "Scene/Pets/PetRoleOnly.h"

#include "Config/RoleConfig.h"
#include "GameData/Money.h"
#include "GameData/Statistics.h"
#include "Scene/Common/Screen.h"
#include "Scene/Shop/Purchases.h"
#include "Scene/Windows/TipWnd.h"

namespace {

constexpr int kPetCount = 6;
constexpr Money kPrice = diamonds(255);
constexpr std::string_view kSheet = "pet/petOnlyPngs.plist";

std::string namePicture(int pet)
{
    return formatText("petOnly/petOnly_name%d.png", pet);
}

/// At least one for each pet.
std::vector<std::string> ownershipFlags()
{
    std::vector<std::string> flags = splitText(store().getString(StoreKey::OwnedCompanions), ',');
    // The list only grows: a stored 1,0 becomes 1,0,0,0,0,0, so flags[pet - 1] exists for each
    // pet, and a longer list keeps its extra flags.
    flags.resize(std::max<std::size_t>(flags.size(), kPetCount), "0");
    return flags;
}

void storeFlags(const std::vector<std::string>& flags)
{
    store().setString(StoreKey::OwnedCompanions, joinText(flags, ','));
}

} // namespace

bool petRoleUit::init()
{
    m_card = &addLayout(*this, "pet/petOnlyUnit.csb").child("unitCon");
    // Both parts let the touch through, so that a drag that starts on a cell can still scroll the
    // list.
    onClick(*m_card, "buyBtn", this, &petRoleUit::onBuy).setSwallowsTouches(false);
    onClick(*m_card, "bg", this, &petRoleUit::onSelect).setSwallowsTouches(false);
    return true;
}

void petRoleUit::petIndex(int pet, bool owned)
{
    m_pet = pet;
    setOwned(owned);
    // A stored selection counts only together with ownership.
    setSelected(owned && pet == store().getInt(StoreKey::SelectedCompanion));
    setText(*m_card, "buyBtn/priceTxt", std::to_string(kPrice.amount));

    // Pets 1 to 6 get ribbons 1, 2, 3, 1, 1 and 2; the max turns the 0 of pet 4 into 1.
    const int ribbon = std::max(pet % 4, 1);
    // The holders are not cleared first, so a second call on the same cell would stack its
    // pictures.
    addSprite(m_card->child("petName"), namePicture(pet));
    addSprite(m_card->child("petPng"), formatText("petOnly/petOnly_%d.png", pet));
    addSprite(m_card->child("pet_tou"), formatText("petOnly/petOnlyHead_%d.png", pet)).setAnchor({0.5f, 0});
    addSprite(m_card->child("pet_piaodai"), formatText("petOnly/petOnly_zs%d.png", ribbon)).setAnchor({1, 1});
}

void petRoleUit::setOwned(bool owned)
{
    m_owned = owned;
    m_card->child("buyBtn").setVisible(!owned);
}

void petRoleUit::onBuy(Node* /*sender*/)
{
    playClickSound();
    // This is only a first look at the balance. Nothing is paid here, and onSureBuy checks again
    // before it charges.
    if (!kPrice.isCovered())
        TipWnd::open(*runningScene(), "diamond_tip", kTopmostZ);
    else if (m_owner)
        m_owner->Callback_sureBuy(m_pet);
}

void petRoleUit::onSelect(Node* /*sender*/)
{
    if (!m_owned || !m_owner)
        return;
    playClickSound();
    m_owner->Callback_Index(m_pet);
}

bool PetRoleOnly::init()
{
    // The sheet is loaded before addCells, whose cells ask for their pictures by name.
    spriteFrames().addSheet(kSheet);
    Layout& layout = addLayout(*this, "pet/PetOnlyScene.csb");

    m_confirmation = &layout.child("tips");
    m_confirmation->setVisible(false);
    onClick(*m_confirmation, "sureBtn", this, &PetRoleOnly::onSureBuy);
    onClick(*m_confirmation, "closeTipsBtn", this, &PetRoleOnly::onCloseTips);

    m_wrongRolePanel = &layout.child("tipsPetSelect");
    m_wrongRolePanel->setVisible(false);
    onClick(*m_wrongRolePanel, "sureBtn", this, &PetRoleOnly::onCloseErrorTips);
    onClick(*m_wrongRolePanel, "closeTipsBtn", this, &PetRoleOnly::onCloseErrorTips);

    onClick(layout, "Panel_1/closeBtn", this, &PetRoleOnly::onClose);
    auto& list = layout.child<ScrollView>("Panel_1/petContain1");
    list.setOnScroll([this](Node* sender) { onScrollMoveEvent(sender); });
    addCells(list);
    return true;
}

void PetRoleOnly::onExit()
{
    Layer::onExit();
    spriteFrames().removeSheet(kSheet);
}

void PetRoleOnly::addCells(ScrollView& list)
{
    const std::vector<std::string> flags = ownershipFlags();
    // On first use the padded list is written, so that the store holds a flag for each pet from
    // then on.
    if (store().getString(StoreKey::OwnedCompanions).empty())
        storeFlags(flags);

    list.setInnerSize({1620, 0});
    for (int pet = 1; pet <= kPetCount; ++pet) {
        // The tag is the pet's number, which Callback_Index compares, and the cells are stored in
        // the same order, so that m_cells[pet - 1] is this pet's.
        petRoleUit* cell = list.addChild(petRoleUit::create(), 0, pet);
        // The first cell stands at 0, the second at 290, and the sixth at 1370.
        cell->setPosition({pet == 1 ? 0 : 270.0f * (pet - 1) + 20, 10});
        cell->petIndex(pet, toInt(flags[pet - 1]) != 0);
        cell->setCallback(this);
        m_cells.push_back(cell);
    }
}

void PetRoleOnly::Callback_Index(int pet)
{
    if (m_tapsHeld)
        return;
    // Roles count from 0 and pets from 1: role 2 goes with pet 3. The clamp keeps a role outside
    // the six on an existing pet, so role 9 gives pet 6.
    const int ownPet = std::clamp(RoleConfig::getStoredRole(), 0, kPetCount - 1) + 1;
    if (pet != ownPet) {
        Node& name = m_wrongRolePanel->child("petName");
        name.removeAllChildren();
        // The sheet goes whenever one of these screens leaves the stage, even if this one is still or again on it.
        spriteFrames().addSheet(kSheet);
        addSprite(name, namePicture(ownPet));
        m_wrongRolePanel->setVisible(true);
        return;
    }
    // Tapping the selected pet again clears the choice: no cell has tag 0, so the loop deselects
    // them all, and 0 is stored.
    const int chosen = m_cells[pet - 1]->isSelected() ? 0 : pet;
    for (petRoleUit* cell : m_cells)
        cell->setSelected(cell->tag() == chosen);
    store().setInt(StoreKey::SelectedCompanion, chosen);
}

void PetRoleOnly::Callback_sureBuy(int pet)
{
    m_pendingPet = pet;
    Label& price = m_confirmation->child<Label>("num");
    price.setText(std::to_string(kPrice.amount));
    // The text after the price is placed by the label's new width, so the price has to be set
    // first.
    m_confirmation->child("afterTxt").setX(price.x() + price.width() + 2);
    m_confirmation->setVisible(true);
}

void PetRoleOnly::onSureBuy(Node* sender)
{
    onCloseTips(sender);
    // 0 is ruled out before the indexing, as it would reach in front of the first cell. The
    // ownership check keeps a second confirmation from charging for the same pet again.
    if (m_pendingPet == 0 || m_cells[m_pendingPet - 1]->isOwned())
        return;
    if (kPrice.isCovered()) {
        kPrice.pay();
        m_cells[m_pendingPet - 1]->setOwned(true);
        // The flags are read afresh and a single one is changed, so the other pets keep theirs.
        std::vector<std::string> flags = ownershipFlags();
        flags[m_pendingPet - 1] = std::string("1");
        storeFlags(flags);
        reportEvent(StatEvent::CompanionBought);
    } else {
        runningScene()->addChild(createTopUpDialog(true));
    }
    GameData::getInstance()->UpdateMoney();
}

void PetRoleOnly::onCloseTips(Node* /*sender*/)
{
    playClickSound();
    m_confirmation->setVisible(false);
}

void PetRoleOnly::onClose(Node* /*sender*/)
{
    playClickSound();
    removeFromParent();
}
