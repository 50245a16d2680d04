#pragma once

// What the shops and the pet screens do around a purchase.

#include "Prelude.h"

/// Sends a `StatEvent`, unless it is `None`.
void reportEvent(int event);
/// The dialog in which a player who is short of diamonds, or of gold, gets more.
Node* createTopUpDialog(bool forDiamonds);
/// Does nothing unless the node is the pre-run screen.
void refreshPreRunFigures(Node* screen);
