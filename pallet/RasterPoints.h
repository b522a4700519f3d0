#pragma once

#include <vector>

namespace vantrel {

// The lengths a row of cases fills exactly: sums of case sides `a` and `b`,
// from 0 up to `limit`, rising. Any layer can be pushed towards the origin
// until every case stands at such a length (a normal pattern), so only
// these need trying.
std::vector<int> RasterPoints(int limit, int a, int b);

// Fewer places still suffice: push every case of a layer away from the
// origin as far as it goes, so each stands at `limit` less a raster point,
// then move each back to the largest raster point at or below that. A
// case's end is a raster point too, and no larger than the next case's
// start, so none overlap. Rising.
std::vector<int> ReducedRasterPoints(int limit, int a, int b);

} // namespace vantrel
