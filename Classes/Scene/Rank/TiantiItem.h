#pragma once

#include "Prelude.h"

/// A row of the ladder list, centred on its position. A head or level that has no picture changes nothing.
class TiantiItem : public Layer {
public:
    static TiantiItem* create() { return make<TiantiItem>(); }
    bool init() override;

    void SetPlaceId(int place);
    void SetHead(int head);
    /// In hundredths of a percent.
    void SetSrate(int rate);
    void SetNickName(std::string_view name);
    void SetRankLv(int level);
    void SetBgPic(std::string_view frame);
    void SetAddVisiable(bool visible);
    void setPlaceScale(float scale) { m_pPlaceHolder->setScale(scale); }

private:
    Sprite* m_pBackground = nullptr;
    Node* m_pPlaceHolder = nullptr;
    Label* m_pPlaceDigits = nullptr;
};

/// 5025 reads "50.25%".
std::string winRateText(int hundredths);
