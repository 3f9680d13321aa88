#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The value below which `fraction` of the samples lie, by nearest rank:
// 0.5 gives the median of an odd count, 0.99 the 99th percentile. Samples
// must not be empty.
inline double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double Median(const std::vector<double>& samples)
{
    return Percentile(samples, 0.5);
}
