/*
 * Defines the shared entry table, where byNumber finds entry n at index n - 1.
 */
#include "roster/roster.h"

namespace roster {

const std::array<Entry, kEntries> table{};

}  // namespace roster
