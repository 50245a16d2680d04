#pragma once

#include "Config/PetConfig.h"
#include "Prelude.h"

class PetUnit;

class CPetSelectCallBack {
public:
    /// A cell of the collection was tapped.
    virtual void Callback_Index(int /*type*/, int /*id*/, PetUnit* /*cell*/) {}

protected:
    ~CPetSelectCallBack() = default;
};

/// An owned pet in the collection's list.
class PetUnit : public Sprite {
public:
    static PetUnit* create() { return make<PetUnit>(); }

    /// Once, before anything else.
    void initInfo(const PetInfo& info, int type);
    void setCallback(CPetSelectCallBack* owner) { m_owner = owner; }
    bool isSelected() const { return m_checkImage->isVisible(); }
    void setSelected(bool selected);
    /// A count of 1 is not shown.
    void setPlus(int count);
    /// Shows the root's row of `n` stars, the type of the pet.
    void setStar(Node& root, int n);
    /// Greater for rarer pets.
    int sortKey() const { return m_type == 0 ? 6 : m_type; }

private:
    void setSelectState(Node* sender);

    int m_type = 0;
    int m_id = 0;
    Node* m_checkImage = nullptr;
    Widget* m_selectImage = nullptr;
    Widget* m_normalImage = nullptr;
    Node* m_countMark = nullptr;
    Label* m_countLabel = nullptr;
    CPetSelectCallBack* m_owner = nullptr;
};

inline bool unitPetCompare(const PetUnit* a, const PetUnit* b)
{
    return a->sortKey() > b->sortKey();
}
