/*
 * Lists the pets in a scrolling grid, type by type, and opens a details panel for the one tapped.
 * The order in init matters: the cells need the grid from initUI and the owned set from initData.
 * A tap travels from the cell to the catalogue through callback_petUnit, and a confirmed pick goes
 * on from there to the catalogue's own owner.
 */
#include "Scene/Pets/PetAllIllustrated.h"

#include "Scene/Common/Screen.h"
#include "Scene/Pets/PetCollection.h"

namespace {

constexpr int kColumns = 5;
constexpr float kCellSide = 230;
constexpr float kRowPitch = 270;
constexpr std::array kRarestFirst{0, 4, 3, 2, 1};

} // namespace

bool PetTJUnit::init()
{
    m_card = &addLayout(*this, "pet/PetTjUnit.csb");
    // The touch is passed on, so that a drag that starts on a cell can still scroll the grid.
    onClick(*m_card, "ImgBg", this, &PetTJUnit::unitClick).setSwallowsTouches(false);
    return true;
}

void PetTJUnit::setTJData(const PetInfo& info, int type, bool owned)
{
    m_type = type;
    m_id = info.nId;
    m_owned = owned;
    showPetPictures(*m_card, info, owned);
    setStar(*m_card, type);
}

void PetTJUnit::setStar(Node& root, int n)
{
    showTypeStars(root, n);
}

void PetTJUnit::unitClick(Node* /*sender*/)
{
    if (m_owner)
        m_owner->callback_petUnit(this);
}

bool PetAllIllustrated::init()
{
    initUI();
    initData();
    initTJ();
    return true;
}

void PetAllIllustrated::initUI()
{
    Layout& layout = addLayout(*this, "pet/PetTJScene.csb");
    m_grid = &layout.child<ScrollView>("con/ScrollView_3");
    onClick(layout, "con/closeBtn", this, &PetAllIllustrated::onCloseClick);

    m_details = &layout.child("tips");
    m_details->setVisible(false);
    onClick(*m_details, "sureBtn", this, &PetAllIllustrated::onCancleClick);
    onClick(*m_details, "cancelBtn", this, &PetAllIllustrated::onCancleClick);
    onClick(*m_details, "selecteBtn", this, &PetAllIllustrated::onSelectClick);
}

void PetAllIllustrated::initData()
{
    for (const OwnedPet& pet : ownedPets())
        m_owned.insert(petKey(pet.type, pet.index));
}

void PetAllIllustrated::initTJ()
{
    // This is the y of the first row, from which the others go down. For 12 pets, 12 / 5 = 2 puts
    // the rows at 540, 270 and 0, with an inner height of 770.
    const float top = kRowPitch * (getPetTotalNum() / kColumns);
    m_grid->setInnerSize({0, top + kCellSide});

    int place = 0;
    for (const int type : kRarestFirst) {
        for (const PetInfo& pet : getPetType(type).vecPet) {
            PetTJUnit* cell = m_grid->addChild(PetTJUnit::create());
            // The name doubles as the key looked up in m_owned. That set is keyed by the index
            // within the type, so nId has to equal that index.
            cell->setName(petKey(type, pet.nId));
            cell->setCallBack(this);
            cell->setTJData(pet, type, m_owned.contains(cell->name()));
            // Place 7, for example, is column 2 of row 1: x 460, and one pitch below the top.
            cell->setPosition({kCellSide * (place % kColumns), top - kRowPitch * (place / kColumns)});
            ++place;
        }
    }
}

void PetAllIllustrated::callback_petUnit(PetTJUnit* cell)
{
    m_currentCell = cell;
    m_details->setVisible(true);
    initTipsData(cell->type(), cell->id(), cell->isOwned());
}

void PetAllIllustrated::initTipsData(int type, int index, bool owned)
{
    // An owned pet offers select and cancel, any other just the one button that closes the panel.
    m_details->child("selecteBtn").setVisible(owned);
    m_details->child("cancelBtn").setVisible(owned);
    m_details->child("sureBtn").setVisible(!owned);
    showPetPictures(*m_details, getPetInfo(type, index));
    showPetPerks(*m_details, getPetInfo(type, index));
    // This comes last because it measures the pictures and texts filled in above.
    centrePetDetails(*m_details);
}

void PetAllIllustrated::onSelectClick(Node* /*sender*/)
{
    m_details->setVisible(false);
    if (m_owner && m_currentCell && m_currentCell->isOwned())
        m_owner->callback_petTJSelect(m_currentCell->type(), m_currentCell->id());
}
