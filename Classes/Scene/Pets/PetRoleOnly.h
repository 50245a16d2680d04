#pragma once

// The exclusive pets count from 1: each belongs to the role whose index is one less.

#include "Prelude.h"

class CPetCallBack {
public:
    /// An owned pet was tapped.
    virtual void Callback_Index(int /*pet*/) {}
    /// The player wants a pet and can afford it.
    virtual void Callback_sureBuy(int /*pet*/) {}

protected:
    ~CPetCallBack() = default;
};

/// The card of an exclusive pet.
class petRoleUit : public Sprite {
public:
    static petRoleUit* create() { return make<petRoleUit>(); }
    bool init() override;

    void petIndex(int pet, bool owned);
    void setCallback(CPetCallBack* owner) { m_owner = owner; }
    bool isOwned() const { return m_owned; }
    void setOwned(bool owned);
    bool isSelected() const { return m_card->child("selected").isVisible(); }
    void setSelected(bool selected) { m_card->child("selected").setVisible(selected); }

private:
    void onBuy(Node* sender);
    void onSelect(Node* sender);

    Node* m_card = nullptr;
    int m_pet = 0;
    bool m_owned = false;
    CPetCallBack* m_owner = nullptr;
};

/// Sells the exclusive pets, and lets the current role take its own along.
class PetRoleOnly : public Layer, public CPetCallBack {
public:
    static PetRoleOnly* create() { return make<PetRoleOnly>(); }
    bool init() override;
    void onExit() override;

    void Callback_Index(int pet) override;
    void Callback_sureBuy(int pet) override;

private:
    void addCells(ScrollView& list);
    void onSureBuy(Node* sender);
    void onCloseTips(Node* sender);
    void onCloseErrorTips(Node*) { m_wrongRolePanel->setVisible(false); }
    void onClose(Node* sender);
    /// The list has moved: taps count again.
    void onScrollMoveEvent(Node*) { m_tapsHeld = false; }

    std::vector<petRoleUit*> m_cells;
    Node* m_confirmation = nullptr;
    Node* m_wrongRolePanel = nullptr;
    int m_pendingPet = 0;
    /// While set, a tapped pet is not chosen. Nothing holds taps yet: a finger that drags the list taps no card anyway.
    bool m_tapsHeld = false;
};
