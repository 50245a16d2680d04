/*
 * Keeps the owned pets in the store as one comma-separated string of type_index_count entries, and
 * fills and arranges the nodes of a pet card. Nothing is cached: a read parses the string afresh,
 * and a change is written back at once. Reading, adding and dropping share parseEntry, so an entry
 * it rejects is passed over by all three. The card functions find their nodes by name and expect a
 * card to follow that naming.
 */
#include "Scene/Pets/PetCollection.h"

#include "GameData/NumberLists.h"
#include "GameData/StoreKeys.h"
#include "Scene/Common/Screen.h"

#include <limits>
#include <set>

namespace {

constexpr int kPerkLines = 6;
constexpr int kTypeStarRows = 5;
constexpr float kDetailGap = 6;

/// A holder's height is that of its tallest child.
float shownHeight(Node& node)
{
    float height = node.height();
    for (Node* child : node.children())
        height = std::max(height, child->height() * child->scaleY());
    return height * node.scaleY();
}

std::optional<OwnedPet> parseEntry(std::string_view entry)
{
    const std::vector<std::string> fields = splitText(entry, '_');
    if (fields.size() != 3)
        return {};
    // An index or count that is no number becomes -1 and fails the range checks below.
    const auto number = [&](int field) { return parseNumber(fields[field]).value_or(-1); };
    const OwnedPet pet{number(0), number(1), number(2)};
    if (pet.count < 1 || pet.index < 0 || pet.index >= std::ssize(getPetType(pet.type).vecPet))
        return {};
    return pet;
}

std::string formatEntry(const OwnedPet& pet)
{
    return formatText("%d_%d_%d", pet.type, pet.index, pet.count);
}

} // namespace

std::string petKey(int type, int index)
{
    return formatText("%d_%d", type, index);
}

std::vector<OwnedPet> ownedPets()
{
    std::vector<OwnedPet> pets;
    std::set<std::pair<int, int>> seen;
    for (const std::string& entry : splitText(store().getString(StoreKey::OwnedPets), ',')) {
        // The first entry of a pet wins. addOwnedPet and dropOwnedPet also change the first match,
        // so the count they write is the one read here.
        if (const auto pet = parseEntry(entry); pet && seen.emplace(pet->type, pet->index).second)
            pets.push_back(*pet);
    }
    return pets;
}

int addOwnedPet(int type, int index)
{
    const std::string stored = store().getString(StoreKey::OwnedPets);
    std::vector<std::string> entries = splitText(stored, ',');
    for (std::string& entry : entries) {
        auto pet = parseEntry(entry);
        if (!pet || pet->type != type || pet->index != index)
            continue;
        // At the largest int the count stays put. One more would overflow, and parseEntry rejects
        // counts below 1.
        if (pet->count < std::numeric_limits<int>::max())
            ++pet->count;
        entry = formatEntry(*pet);
        store().setString(StoreKey::OwnedPets, joinText(entries, ','));
        return pet->count;
    }
    // A new pet goes to the end, which keeps the entries in order of arrival. The first one gets
    // no comma before it: 1_2_1, then 1_2_1,3_0_1.
    store().setString(StoreKey::OwnedPets, stored + (stored.empty() ? "" : ",") + formatEntry({type, index, 1}));
    return 1;
}

void dropOwnedPet(int type, int index)
{
    std::vector<std::string> entries = splitText(store().getString(StoreKey::OwnedPets), ',');
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        auto pet = parseEntry(*entry);
        if (!pet || pet->type != type || pet->index != index)
            continue;
        // Parsed counts are at least 1, so this reaches 0 at the lowest. Erasing invalidates the
        // iterator, hence the write and return right after it instead of another turn of the loop.
        if (--pet->count > 0)
            *entry = formatEntry(*pet);
        else
            entries.erase(entry);
        store().setString(StoreKey::OwnedPets, joinText(entries, ','));
        return;
    }
}

void showPetPictures(Node& card, const PetInfo& pet, bool inColor)
{
    const auto fill = [&](std::string_view name, const std::string& frame) {
        Node& holder = card.child(name);
        // Old pictures go first, so that the same card can be filled again for another pet.
        holder.removeAllChildren();
        addSprite(holder, pet.szPath + frame);
    };
    fill("petImg", inColor ? pet.szImg : pet.szLockImg);
    fill("petName", pet.szNameImg);
}

void showPetPerks(Node& texts, const PetInfo& pet)
{
    std::vector<std::string> lines = splitText(pet.szDesc, ',');
    // Missing lines become empty, which clears the text of the pet shown before; lines past the
    // sixth are dropped.
    lines.resize(kPerkLines);
    for (int line = 0; line < kPerkLines; ++line)
        setText(texts, formatText("txt%d", line + 1), lines[line]);
}

void showTypeStars(Node& card, int type)
{
    hideTypeStars(card);
    card.child(formatText("star%d", type)).setVisible(true);
}

void hideTypeStars(Node& card)
{
    for (int row = 0; row < kTypeStarRows; ++row) {
        // A card may lack some of the rows, so a missing one is passed over.
        if (Node* stars = card.childByName(formatText("star%d", row)))
            stars->setVisible(false);
    }
}

void centrePetDetails(Node& card)
{
    std::vector<Node*> column{&card.child("petName")};
    for (int row = 0; row < kTypeStarRows; ++row) {
        if (Node* stars = card.childByName(formatText("star%d", row)); stars && stars->isVisible())
            column.push_back(stars);
    }
    for (int line = 1; line <= kPerkLines; ++line) {
        if (auto& text = card.child<Label>(formatText("txt%d", line)); !text.text().empty())
            column.push_back(&text);
    }

    // The name is always in the column, so the size is at least 1 and the unsigned subtraction
    // cannot wrap.
    float height = kDetailGap * static_cast<float>(column.size() - 1);
    for (Node* node : column)
        height += shownHeight(*node);
    Node& box = card.child("sheet/perkBox");
    // The box lies inside another node, while the column is placed in the card's own space, so its
    // middle goes through world coordinates. For heights 40, 20 and 20 and a middle at 300, the
    // total is 92 and the top 346.
    float top = card.toLocal(box.toWorld({box.width() / 2, box.height() / 2})).y + height / 2;
    for (Node* node : column) {
        const float own = shownHeight(*node);
        // This counts on nodes anchored at mid-height. The example's nodes land at 326, 290 and
        // 264.
        node->setY(top - own / 2);
        top -= own + kDetailGap;
    }
}
