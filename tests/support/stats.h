// Pearson's chi-square test, for the tests that count random draws.
#pragma once

#include <gtest/gtest.h>
#include <vector>

namespace stats {

// Whether counts fit the same chance for every cell. A sound draw fails this with chance p, by the
// chi-square law, which holds near enough while each cell expects a few dozen or more.
::testing::AssertionResult uniform(const std::vector<int>& counts, double p);

// The counts of a tally kept in a map from cell to count, in the map's order.
template <class Map>
std::vector<int> counts(const Map& tally)
{
    std::vector<int> c;
    for (const auto& [cell, n] : tally)
        c.push_back(n);
    return c;
}

}  // namespace stats
