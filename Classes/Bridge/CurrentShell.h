#pragma once

#include "Loading/Entry.h"

/// The shell that made the application, or else the fallback. At first that is one that does and knows nothing.
NativeShell& currentShell();
/// Null for none.
void setCurrentShell(NativeShell* shell);
/// For the Java virtual machine that has loaded the library.
void setFallbackShell(NativeShell& shell);
