#pragma once

#include "Loading/Entry.h"

/// Without a shell, this is one that does nothing and knows nothing.
NativeShell& currentShell();
/// Null for none.
void setCurrentShell(NativeShell* shell);
