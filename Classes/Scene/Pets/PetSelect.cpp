/*
 * Runs the pet screen: a scrolling list with one cell for each kind of pet owned, two nests that
 * sell eggs, and a panel that shows what hatched. A purchase starts in buyEgg, which sets m_egg
 * and plays the nest's hatch animation. The last frame of that animation leads through onHatched
 * to initTipsData, where the price is taken and the pet stored. The panel's two buttons then keep
 * or drop the pet, and endPurchase clears m_egg and m_drawnPet for the next egg.
 */
#include "Scene/Pets/PetSelect.h"

#include "Config/RideConfig.h"
#include "GameData/Statistics.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Shop/Purchases.h"

namespace {

constexpr float kCellPitch = 250;
constexpr float kListMargin = 20;

// Children of the result panel.
constexpr int kLastTextTag = 6;
constexpr int kPictureTag = 7;
constexpr int kNameTag = 8;
constexpr int kHatchHolderTag = 100;
constexpr int kHatchingTag = 116;
constexpr int kRevealedTag = 117;

// The list must not be empty: a size of 0 would ask for a number between 0 and -1.
int randomIndex(const auto& list)
{
    return randomInt(0, static_cast<int>(list.size()) - 1);
}

} // namespace

// Type 0 is entered twice, so it comes up in two of four draws, and types 3 and 4 in one of four
// each.
const Egg kDiamondEgg{
    .price = diamonds(48),
    .purchaseEvent = StatEvent::DiamondEggBought,
    .container = "eggCon1",
    .idleAnimation = "pet/greeneggreward.csb",
    .hatchAnimation = "pet/greeneggmove.csb",
    .petTypes = {3, 4, 0, 0},
};
const Egg kGoldEgg{
    .price = gold(6000),
    .purchaseEvent = StatEvent::GoldEggBought,
    .container = "eggCon2",
    .idleAnimation = "pet/pickeegreward.csb",
    .hatchAnimation = "pet/pickeggmove.csb",
    .petTypes = {1, 2, 3},
};

// Draws the type first and then a pet within it, so a pet's chance also depends on how many share
// its type: with five pets in a type drawn one time in three, each has a chance of 1 in 15.
OwnedPet Egg::draw() const
{
    const int type = petTypes[randomIndex(petTypes)];
    return {type, randomIndex(getPetType(type).vecPet), 1};
}

bool PetSelect::init()
{
    initUI();
    initData();
    return true;
}

void PetSelect::initUI()
{
    Layout& layout = addLayout(*this, "pet/PetChooseNew.csb");
    m_window = &layout.child("contain");
    m_list = &m_window->child<ScrollView>("scrollCon");
    onClick(*m_window, "petTJ", this, &PetSelect::petTJOnClick);
    onClick(*m_window, "closeBtn", this, &PetSelect::onCloseClick);
    onClick(*m_window, "combinBtn", this, &PetSelect::onClickCombine);
    initEgg(kDiamondEgg, &PetSelect::onDiamondClick);
    initEgg(kGoldEgg, &PetSelect::onCoinClick);

    m_resultPanel = &layout.child("tips");
    m_resultPanel->setVisible(false);
    onClick(*m_resultPanel, "cancelBtn", this, &PetSelect::cancelOnClick);
    onClick(*m_resultPanel, "selecteBtn", this, &PetSelect::selectOnClick);

    m_combinePanel = &layout.child("combineTips");
    m_combinePanel->setVisible(false);
    onClick(*m_combinePanel, "closeBtn", this, &PetSelect::onCloseCombineTips);
}

void PetSelect::initEgg(const Egg& egg, void (PetSelect::*buy)(Node*))
{
    nestOf(egg).addChild(getNodeAction(egg.idleAnimation));
    // Named so that hatchOf can find it again, and hidden until its egg is bought. Its last frame
    // is what carries a purchase on to the result.
    Layout* hatch = nestOf(egg).addChild(Layout::load(egg.hatchAnimation));
    hatch->setName("hatching");
    hatch->setVisible(false);
    hatch->timeline().setOnLastFrame([this] { onHatched(); });
    onClick(m_window->child(egg.container), "buyBtn", this, buy);
}

Node& PetSelect::nestOf(const Egg& egg)
{
    return m_window->child(egg.container).child("egg");
}

Layout& PetSelect::hatchOf(const Egg& egg)
{
    return nestOf(egg).child<Layout>("hatching");
}

Layout* PetSelect::getNodeAction(std::string_view file)
{
    Layout* animation = Layout::load(file);
    animation->timeline().playLooping();
    return animation;
}

void PetSelect::initData()
{
    for (const OwnedPet& pet : ownedPets())
        showInList(pet);
    sortAllUnitList();
    // A stored key that matches no cell leaves the whole list unselected, as initInfo has set it.
    if (const auto chosen = m_cells.find(store().getString(StoreKey::SelectedPet)); chosen != m_cells.end())
        chosen->second->setSelected(true);
}

void PetSelect::showInList(const OwnedPet& pet)
{
    // A reference into the map: a new key yields a null entry, which the branch below fills in
    // place. A pet that is already listed keeps its cell and its selection.
    PetUnit*& cell = m_cells[petKey(pet.type, pet.index)];
    if (!cell) {
        cell = m_list->addChild(PetUnit::create());
        cell->setName(petKey(pet.type, pet.index));
        cell->initInfo(getPetInfo(pet.type, pet.index), pet.type);
        cell->setCallback(this);
    }
    // Has to follow initInfo, which resets the count to 1.
    cell->setPlus(pet.count);
}

void PetSelect::sortAllUnitList()
{
    std::vector<PetUnit*> cells;
    for (const auto& [key, cell] : m_cells)
        cells.push_back(cell);
    // The cells arrive in key order from the map, and the stable sort keeps that order among pets
    // of the same type.
    std::ranges::stable_sort(cells, unitPetCompare);

    // Three cells stand at 20, 270 and 520, and the list becomes 770 wide.
    float x = kListMargin;
    for (PetUnit* cell : cells) {
        cell->setPosition({x, 0});
        x += kCellPitch;
    }
    m_list->setInnerSize({x, 0});
    m_window->child("emptyHint").setVisible(cells.empty());
}

void PetSelect::Callback_Index(int type, int id, PetUnit* cell)
{
    // A tap on the pet already chosen clears the choice, so the player can run without one.
    choose(cell->isSelected() ? "" : petKey(type, id));
}

void PetSelect::callback_petTJSelect(int type, int id)
{
    // The catalogue can name pets the player does not own. Those have no cell here and are
    // ignored.
    if (m_cells.contains(petKey(type, id)))
        choose(petKey(type, id));
}

// Keeps the cells, the store and RideConfig in step. At most one cell ends up selected, because
// keys are unique in the map.
void PetSelect::choose(const std::string& key)
{
    for (const auto& [cellKey, cell] : m_cells)
        cell->setSelected(cellKey == key);
    store().setString(StoreKey::SelectedPet, key);
    RideConfig::setPetId(key);
}

void PetSelect::buyEgg(const Egg& egg)
{
    // One purchase at a time: a second tap would otherwise swap m_egg under a running hatch.
    if (m_egg)
        return;
    m_egg = &egg;
    // Checks the balance without charging. The price is taken when the egg has hatched, so a hatch
    // that is cut short costs nothing.
    if (!costCoinOrDiamond(false))
        return endPurchase();
    clearTipsCon();
    hatchOf(egg).setVisible(true);
    hatchOf(egg).timeline().playOnce();
}

bool PetSelect::costCoinOrDiamond(bool charge)
{
    if (!m_egg->price.isCovered()) {
        addChild(createTopUpDialog(m_egg->price.isDiamonds));
        return false;
    }
    if (charge) {
        m_egg->price.pay();
        reportEvent(m_egg->purchaseEvent);
        GameData::getInstance()->UpdateMoney();
    }
    return true;
}

void PetSelect::clearTipsCon()
{
    for (int tag = 1; tag <= kLastTextTag; ++tag)
        m_resultPanel->childByTag<Label>(tag)->setText("");
    for (const int tag : {kPictureTag, kNameTag})
        m_resultPanel->childByTag(tag)->removeAllChildren();
    Node& hatch = m_resultPanel->childByTag(kHatchHolderTag)->child("hatch");
    hatch.removeAllChildren();
    // A looping copy for the panel. The one in the nest plays once alongside it and decides when
    // the hatch is over.
    hatch.addChild(getNodeAction(m_egg->hatchAnimation));
    hideTypeStars(*m_resultPanel);
    showResult(false);
    m_resultPanel->setVisible(true);
}

void PetSelect::showResult(bool revealed)
{
    m_resultPanel->childByTag(kHatchHolderTag)->setVisible(!revealed);
    m_resultPanel->childByTag(kHatchingTag)->setVisible(!revealed);
    m_resultPanel->childByTag(kRevealedTag)->setVisible(revealed);
    m_resultPanel->child("selecteBtn").setVisible(revealed);
    m_resultPanel->child("cancelBtn").setVisible(revealed);
}

void PetSelect::onHatched()
{
    // Rewinds the nest's animation to its first frame, ready for the next egg.
    hatchOf(*m_egg).timeline().pauseAt(0);
    const OwnedPet pet = m_egg->draw();
    initTipsData(pet.type, pet.index);
}

void PetSelect::initTipsData(int type, int index)
{
    // Checks again while charging, since the balance may have changed during the hatch. If it no
    // longer covers the price, no pet is stored and the purchase ends.
    if (!costCoinOrDiamond(true))
        return endPurchase();
    // Stored in the frame that takes the price, so that no moment leaves the price paid and the pet unkept.
    m_drawnPet = OwnedPet{type, index, addOwnedPet(type, index)};
    showPetPictures(*m_resultPanel, getPetInfo(type, index));
    showPetPerks(*m_resultPanel, getPetInfo(type, index));
    showTypeStars(*m_resultPanel, type);
    centrePetDetails(*m_resultPanel);
    showResult(true);
}

void PetSelect::onExit()
{
    Layer::onExit();
}

void PetSelect::selectOnClick(Node* /*sender*/)
{
    // Until the pet is paid for there is nothing to keep, and randomDataHandle would read an empty
    // optional.
    if (!m_drawnPet)
        return;
    // Goes before endPurchase, which clears the drawn pet. Keeping a pet lists it but does not
    // choose it to run along.
    randomDataHandle();
    endPurchase();
}

void PetSelect::cancelOnClick(Node* /*sender*/)
{
    if (!m_drawnPet)
        return;
    // Undoes the storing done in initTipsData. The price is not returned.
    dropOwnedPet(m_drawnPet->type, m_drawnPet->index);
    endPurchase();
}

void PetSelect::randomDataHandle()
{
    showInList(*m_drawnPet);
    sortAllUnitList();
}

// Needs m_egg to be set, as it finds the nest through it, so the pointer is cleared after the nest
// is hidden.
void PetSelect::endPurchase()
{
    m_resultPanel->setVisible(false);
    hatchOf(*m_egg).setVisible(false);
    m_egg = nullptr;
    m_drawnPet.reset();
}

void PetSelect::petTJOnClick(Node* /*sender*/)
{
    addChild(PetAllIllustrated::create())->setCallbackPetSelect(this);
}

void PetSelect::onCloseClick(Node* /*sender*/)
{
    refreshPreRunFigures(findScreen(StartScene::kName));
    removeFromParent();
}
