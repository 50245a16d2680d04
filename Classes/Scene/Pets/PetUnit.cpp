/*
 * Fills and updates one card in the pet list. initInfo builds the card and stores the nodes that
 * the other methods use, so it has to run before them. A tap changes nothing here: it is passed to
 * the owner, which answers through setSelected.
 */
#include "Scene/Pets/PetUnit.h"

#include "Scene/Common/Screen.h"
#include "Scene/Pets/PetCollection.h"

void PetUnit::initInfo(const PetInfo& info, int type)
{
    m_type = type;
    m_id = info.nId;
    Layout& card = addLayout(*this, "pet/PetChooseUnit.csb");
    setStar(card, type);
    showPetPictures(card, info);
    showPetPerks(card.child("scoreCon"), info);

    m_checkImage = &card.child("checkedImg");
    m_selectImage = &onClick(card, "selectImg", this, &PetUnit::setSelectState);
    m_normalImage = &onClick(card, "normalImg", this, &PetUnit::setSelectState);
    // Lets touches through to what lies beneath, so that a drag begun on a card can still scroll
    // the list.
    m_selectImage->setSwallowsTouches(false);
    m_normalImage->setSwallowsTouches(false);
    m_countMark = &card.child("plus");
    m_countLabel = &card.child<Label>("plusNum");
    setSelected(false);
    setPlus(1);
}

void PetUnit::setStar(Node& root, int n)
{
    showTypeStars(root, n);
}

void PetUnit::setSelected(bool selected)
{
    m_normalImage->setVisible(!selected);
    m_selectImage->setVisible(selected);
    m_checkImage->setVisible(selected);
}

void PetUnit::setPlus(int count)
{
    m_countMark->setVisible(count > 1);
    m_countLabel->setVisible(count > 1);
    m_countLabel->setText(std::to_string(count));
}

// Serves both images, of which setSelected shows one at a time.
void PetUnit::setSelectState(Node* /*sender*/)
{
    if (m_owner)
        m_owner->Callback_Index(m_type, m_id, this);
}
