/*
 * Swaps between two pictures as the box is activated, reporting the new state before the button's
 * own action runs.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox* CheckBox::create(std::string_view offPicture, std::string_view onPicture)
{
    auto* box = make<CheckBox>();
    box->m_offPicture = pictureNamed(offPicture);
    box->m_onPicture = pictureNamed(onPicture);
    box->setChecked(false);
    return box;
}

void CheckBox::setChecked(bool checked)
{
    m_checked = checked;
    showPicture(checked ? m_onPicture : m_offPicture);
}

void CheckBox::activate()
{
    setChecked(!m_checked);
    // The copy stays alive while it runs, even if the handler sets another one.
    if (const auto handler = m_onToggle)
        handler(this, m_checked);
    Button::activate();
}

} // namespace engine
