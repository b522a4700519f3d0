#include "pallet/RasterPoints.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Sides 3 and 4 within 10: every sum but 1, 2 and 5. Pushed away from the
// origin a case stands at 10 less one of them (10, 7, 6, 4, 3, 2, 1, 0),
// and moved back onto the largest raster point at or below that, only
// 8 and 9 are never taken.
TEST(RasterPoints, ReducedOnesAreThoseAPushedBackLayerUses)
{
    EXPECT_EQ(RasterPoints(10, 3, 4), (std::vector<int>{0, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ReducedRasterPoints(10, 3, 4), (std::vector<int>{0, 3, 4, 6, 7, 10}));
    EXPECT_EQ(ReducedRasterPoints(2, 3, 4), (std::vector<int>{0}));
}

} // namespace
} // namespace vantrel
