#pragma once

#include "server/Call.h"

namespace server {

/// The JSON reply to a request's path, which is taken as it was sent. A refused request changes nothing.
std::string answer(Call call, std::string_view path);

} // namespace server
