#pragma once

#include "Prelude.h"

/// Lets the player choose the nickname and head by which others see them.
class modifynickname : public Layer {
public:
    static modifynickname* create() { return make<modifynickname>(); }
    bool init() override;

private:
    void initUI();
    void onSelRole1(Node*) { onSelRole(1); }
    void onSelRole2(Node*) { onSelRole(2); }
    void onSelRole3(Node*) { onSelRole(3); }
    void onSelRole4(Node*) { onSelRole(4); }
    void onSelRole5(Node*) { onSelRole(5); }
    void onSelRole6(Node*) { onSelRole(6); }
    void onSelRole(int head);
    /// Shows or hides every head's frame and mark.
    void SetVisiabel(bool show);
    void SetVisible(int head, bool show);
    void onClose(Node* sender);
    void onOk(Node* sender);
    void changeNickname(const std::string& nickname);

    Layout* m_pRoot = nullptr;
    TextField* m_pTextField = nullptr;
    int m_nSelectedHead = 1;
};
