#pragma once
// A selection of numbers for export, as the windows that export numbers keep it:
// entry i holds a selected number or 0 for a free entry; a number takes the lowest
// free entry and keeps it, so the entry order is the order of selection with freed
// entries filled again first. What the exports hand to the system windows.
#include <array>
#include <span>
#include <vector>

namespace qv {

enum class SelectOutcome { Added, Full, AlreadyPresent };
// Adds `number` unless `count` entries (all of them) are already taken or an entry
// equals it (a 0 always equals a free entry, so it is never selected).
SelectOutcome addToSelection(std::span<int> entries, int count, int number);
// Frees the first entry holding `number`; false when none holds it.
bool removeFromSelection(std::span<int> entries, int number);
// The selected numbers in entry order.
std::vector<int> selectionInOrder(std::span<const int> entries);

// The ten slots of "Crea il Tuo Sistema Ridotto" (0 = empty): entries 1 to 10 into
// their own slots, later entries into the first empty slot.
std::array<int, 10> buildYourOwnSlots(std::span<const int> entries);

// The reduced system (its button SpeedButtonN of "Sistemi Ridotti") for a count, 0 for none.
int reducedSystemButton(int count);

}  // namespace qv
