/*
 * Builds two modal windows from layout files. Both go through one helper that dims the screen,
 * swallows touches and loads the layout, and then hook a button to the handler that removes the
 * window.
 */
#include "Scene/Windows/InfoWindows.h"

#include "Bridge/Pay_SDK.h"
#include "Scene/Common/Screen.h"

namespace {

Layout& buildWindow(Node& window, std::string_view name, std::string_view file)
{
    window.setName(name);
    addDimmer(window);
    swallowTouches(window);
    return addLayout(window, file, 1);
}

void addLine(Node& holder, const std::string& text, float fontSize)
{
    Label* line = holder.addChild(Label::create(text, kTextFont, fontSize));
    line->setArea({500, 80});
    line->setAlignment(Align::Center, VerticalAlign::Center);
}

} // namespace

bool FaqWnd::init()
{
    Layout& view = buildWindow(*this, "FaqWnd", "res/csb/faq.csb");
    addLine(view.child("des1"), messageText("customer_info"), 36);
    addLine(view.child("des2"), messageText("customer_service_phone"), 36);
    // The user id is joined on once, while the window is built, so an open window does not follow
    // a later change.
    addLine(view.child("des3"), messageText("userid") + Pay_SDK::userId(), 24);
    onClick(view, "Button_1", this, &FaqWnd::closeUI);
    return true;
}

bool AboutWnd::init()
{
    onClick(buildWindow(*this, "AboutWnd", "res/csb/about.csb"), "btn_close", this, &AboutWnd::onClose);
    return true;
}
