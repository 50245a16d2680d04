#pragma once

#include "Prelude.h"

/// Covers the screen while a reply is awaited. The reply's handler removes it; if none comes, it offers a way out.
class netwaitlayer : public Layer {
public:
    static constexpr std::string_view kName = "netwaitlayer";

    static netwaitlayer* create() { return make<netwaitlayer>(); }
    bool init() override;

private:
    void initView();
    void reTry(Node* sender);
    void onCloseUI(Node* sender);
    /// The first wait is over. Despite its name it only shows the panel.
    void removeMyself(float dt);
    void onTry(float dt);

    Sprite* m_pWaitSprite = nullptr;
    Node* m_pRetryPanel = nullptr;
};
