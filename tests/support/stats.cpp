#include "support/stats.h"

#include <cmath>
#include <numeric>

namespace stats {

namespace {

// The chance that a chi-square variable of df degrees of freedom exceeds x.
double chiSquareTail(int df, double x)
{
    // The regularized upper incomplete gamma Q(df/2, x/2): a series below the mean, a continued
    // fraction above it, where the far tail must keep its digits.
    const double a = df / 2.0, z = x / 2.0;
    if (z <= 0)
        return 1;
    const double front = std::exp(-z + a * std::log(z) - std::lgamma(a));
    if (z < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < 100000 && std::abs(term) > std::abs(sum) * 1e-15; ++n) {
            term *= z / (a + n);
            sum += term;
        }
        return 1 - sum * front;
    }
    const double tiny = 1e-300;
    double b = z + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::abs(c) < tiny ? tiny : c;
        d = 1 / d;
        h *= d * c;
        if (std::abs(d * c - 1) < 1e-15)
            break;
    }
    return front * h;
}

}  // namespace

::testing::AssertionResult uniform(const std::vector<int>& counts, double p)
{
    const double expected = std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size());
    double chi = 0;
    for (const int c : counts)
        chi += (c - expected) * (c - expected) / expected;
    const int df = static_cast<int>(counts.size()) - 1;
    const double tail = chiSquareTail(df, chi);
    if (tail >= p)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "chi-square " << chi << " with " << df << " degrees of freedom: a sound draw "
                                         << "goes this far with chance " << tail << ", below " << p;
}

}  // namespace stats
