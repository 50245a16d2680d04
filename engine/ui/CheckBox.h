/*
 * Adds a checked state to a button; activating it flips the state through `setChecked` and then
 * reports it.
 */
#pragma once

#include "engine/ui/Button.h"

namespace engine {

class CheckBox : public Button {
public:
    static CheckBox* create(std::string_view offPicture, std::string_view onPicture);

    bool isChecked() const { return m_checked; }
    /// Does not call the handler.
    void setChecked(bool checked);
    // Replaces the former handler; an empty one turns the report off.
    void setOnToggle(std::function<void(CheckBox* sender, bool checked)> handler) { m_onToggle = std::move(handler); }
    void activate() override;

private:
    std::function<void(CheckBox*, bool)> m_onToggle;
    RefPtr<SpriteFrame> m_offPicture;
    RefPtr<SpriteFrame> m_onPicture;
    bool m_checked = false;
};

} // namespace engine
