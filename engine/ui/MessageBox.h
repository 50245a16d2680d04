#pragma once

#include <string_view>

namespace engine {

/// A modal notice over whatever scene is showing, named "messageBox". Its button "ok", Enter and the back key close it.
void showMessageBox(std::string_view text, std::string_view title);

} // namespace engine
