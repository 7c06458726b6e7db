/*
 * Summary figures for a list of samples, with zero standing in for an empty list.
 */
#include "workload_result.h"

#include <algorithm>

namespace beatpad::bench {

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    // With four values this is index 2, the upper of the two middle ones.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

}  // namespace beatpad::bench
