#pragma once

#include "Prelude.h"

/// A modal notice with one button that closes it. Its opener gives it a text and adds it somewhere.
class TipWnd : public Node {
public:
    static TipWnd* create() { return make<TipWnd>(); }
    /// Opens one with a text of the dictionary.
    static TipWnd* open(Node& parent, std::string_view key, int zOrder);
    bool init() override;

    void setTip(std::string_view text);
    void setTipByKey(std::string_view key);

private:
    void onBuy(Node* sender);

    Label* m_pTipLabel = nullptr;
};
