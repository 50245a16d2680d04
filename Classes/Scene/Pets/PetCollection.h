#pragma once

// The stored collection of pets, and what every card that shows a pet has in common.

#include "Config/PetConfig.h"
#include "Prelude.h"

struct OwnedPet {
    int type = 0;
    int index = 0;
    /// How often the player has got it.
    int count = 0;
};

/// "type_index", as the chosen pet is stored.
std::string petKey(int type, int index);
/// In the order in which they came. Entries that are malformed, repeated or name no pet are skipped.
std::vector<OwnedPet> ownedPets();
/// Stores one more of the pet, and returns its count.
int addOwnedPet(int type, int index);
/// Stores one fewer of the pet; the last one goes with its entry.
void dropOwnedPet(int type, int index);

/// Fills the card's holders "petImg" and "petName".
void showPetPictures(Node& card, const PetInfo& pet, bool inColor = true);
/// Fills the six texts "txt1" to "txt6".
void showPetPerks(Node& texts, const PetInfo& pet);
/// Shows the row of stars "star0" to "star4" of that type, and no other.
void showTypeStars(Node& card, int type);
void hideTypeStars(Node& card);
/// Stands the name, the row of stars on show and the perk lines that have words one under another, the column
/// centred on the middle of the card's "sheet/perkBox".
void centrePetDetails(Node& card);
