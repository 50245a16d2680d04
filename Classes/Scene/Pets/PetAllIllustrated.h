#pragma once

#include "Config/PetConfig.h"
#include "Prelude.h"

#include <set>

class PetTJUnit;

class CPetTJCallback {
public:
    /// A cell of the catalogue was tapped.
    virtual void callback_petUnit(PetTJUnit* /*cell*/) {}
    /// An owned pet was picked in the catalogue.
    virtual void callback_petTJSelect(int /*type*/, int /*id*/) {}

protected:
    ~CPetTJCallback() = default;
};

/// A pet in the catalogue, grey unless it is owned.
class PetTJUnit : public Sprite {
public:
    static PetTJUnit* create() { return make<PetTJUnit>(); }
    bool init() override;

    void setCallBack(CPetTJCallback* owner) { m_owner = owner; }
    void setTJData(const PetInfo& info, int type, bool owned);
    int type() const { return m_type; }
    int id() const { return m_id; }
    bool isOwned() const { return m_owned; }
    /// Shows the root's row of `n` stars, the type of the pet.
    void setStar(Node& root, int n);

private:
    void unitClick(Node* sender);

    int m_type = -1;
    int m_id = -1;
    bool m_owned = false;
    Node* m_card = nullptr;
    CPetTJCallback* m_owner = nullptr;
};

/// The catalogue of all pets. It stores nothing, and tells its owner which pet is picked.
class PetAllIllustrated : public Layer, public CPetTJCallback {
public:
    static PetAllIllustrated* create() { return make<PetAllIllustrated>(); }
    bool init() override;

    void setCallbackPetSelect(CPetTJCallback* owner) { m_owner = owner; }
    void callback_petUnit(PetTJUnit* cell) override;

private:
    void initUI();
    void initData();
    void initTJ();
    void initTipsData(int type, int index, bool owned);
    void onSelectClick(Node* sender);
    void onCancleClick(Node*) { m_details->setVisible(false); }
    void onCloseClick(Node*) { removeFromParent(); }

    ScrollView* m_grid = nullptr;
    Node* m_details = nullptr;
    PetTJUnit* m_currentCell = nullptr;
    CPetTJCallback* m_owner = nullptr;
    /// By `petKey`.
    std::set<std::string> m_owned;
};
