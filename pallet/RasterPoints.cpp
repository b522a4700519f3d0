#include "pallet/RasterPoints.h"

#include <algorithm>
#include <cstddef>

namespace vantrel {

std::vector<int> RasterPoints(int limit, int a, int b)
{
    std::vector<char> reachable(static_cast<std::size_t>(limit) + 1, 0);
    reachable[0] = 1;
    std::vector<int> points;
    for (int length = 0; length <= limit; ++length) {
        if (!reachable[static_cast<std::size_t>(length)])
            continue;
        points.push_back(length);
        for (const int side : {a, b})
            if (length + side <= limit)
                reachable[static_cast<std::size_t>(length + side)] = 1;
    }
    return points;
}

std::vector<int> ReducedRasterPoints(int limit, int a, int b)
{
    const std::vector<int> points = RasterPoints(limit, a, b);
    std::vector<int> reduced;
    reduced.reserve(points.size());
    // From the largest point down, limit - point rises, and so do the
    // reduced points, repeats side by side.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        reduced.push_back(*(std::upper_bound(points.begin(), points.end(), limit - *point) - 1));
    reduced.erase(std::unique(reduced.begin(), reduced.end()), reduced.end());
    return reduced;
}

} // namespace vantrel
