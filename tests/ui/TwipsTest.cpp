#include "ui/Twips.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(Twips, ConvertToTheNearestPixelAtTheGivenDpi)
{
    struct Row {
        int twips;
        double dpi;
        int pixels;
    };
    const Row rows[] = {
        {480, 96, 32},    {615, 96, 41},  {8520, 96, 568}, {5730, 96, 382}, {0, 96, 0},
        {1440, 120, 120}, {615, 120, 51}, {615, 144, 62},  {615, 192, 82},  {7, 96, 0},
        {8, 96, 1},       {10, 144, 1},   {1, 72, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TwipsToPixels(row.twips, row.dpi), row.pixels) << row.twips << " twips at " << row.dpi;
}

TEST(Twips, RectanglesUseEachAxisOwnDpiAndRoundTheirEdges)
{
    struct Row {
        TwipsRect twips;
        double dpiX;
        double dpiY;
        QRect pixels;
    };
    const Row rows[] = {
        {{480, 120, 615, 375}, 96, 96, {32, 8, 41, 25}},
        {{120, 3360, 3615, 2295}, 96, 96, {8, 224, 241, 153}},
        {{480, 120, 615, 375}, 144, 96, {48, 8, 62, 25}},
        {{480, 120, 615, 375}, 96, 144, {32, 12, 41, 38}},
        // 7 and 14 twips both round down alone; the edges 0.47 and 0.93
        // round to 0 and 1, so the box still covers its pixel.
        {{7, 7, 7, 7}, 96, 96, {0, 0, 1, 1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TwipsToPixels(row.twips, row.dpiX, row.dpiY), row.pixels)
            << row.twips.left << "," << row.twips.top << " at " << row.dpiX << "x" << row.dpiY;
}

TEST(Twips, ControlsThatTouchInTwipsTouchInPixelsAtAnyDpi)
{
    for (const double dpi : {96.0, 110.0, 120.0, 144.0, 150.0, 168.0, 192.0}) {
        for (int left = 0; left < 1500; left += 37) {
            const QRect first = TwipsToPixels(TwipsRect{left, left, 615, 285}, dpi, dpi);
            const QRect second = TwipsToPixels(TwipsRect{left + 615, left + 285, 735, 375}, dpi, dpi);
            EXPECT_EQ(first.right() + 1, second.left()) << left << " at " << dpi;
            EXPECT_EQ(first.bottom() + 1, second.top()) << left << " at " << dpi;
        }
    }
}

} // namespace
} // namespace vantrel
