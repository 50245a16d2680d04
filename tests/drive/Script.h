#pragma once

#include "tests/support/GameSession.h"

#include <iosfwd>

/// Carries out a script (docs/testing.md) up to its first failure, which it describes as "name:line: what". Empty if
/// all went well.
std::string runScript(std::istream& script, const std::string& name, GameSession& session, std::ostream& out);
