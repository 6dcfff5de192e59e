#include "roster/roster.h"

namespace roster {

const Entry* byNumber(int n)
{
    if (n < 1 || n > kEntries)
        return nullptr;
    return &table[static_cast<size_t>(n - 1)];
}

const Entry* byName(QStringView name, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        if (const Entry* e = byNumber(n); e && e->playername == name)
            return e;
    }
    return nullptr;
}

QString nameFromTitle(const QString& title)
{
    // Only entries 1..11 carry a reading in their title; the others' titles are their names.
    for (int n = 1; n <= 11; ++n) {
        const Entry& e = table[static_cast<size_t>(n - 1)];
        if (e.proftitle == title)
            return e.playername.toString();
    }
    return title;
}

}  // namespace roster
