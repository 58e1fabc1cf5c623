#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace TestSupport {

// The q-quantile of the values (0.5 the median, 0 the least, 1 the greatest),
// taken between the two neighbouring values in proportion.
inline double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const double at = q * (values.size() - 1);
    const std::size_t i = static_cast<std::size_t>(at);
    const double f = at - i;
    return i + 1 < values.size() ? values[i] * (1 - f) + values[i + 1] * f : values[i];
}

} // namespace TestSupport
