#include "batch/MatrixColours.h"
#include "batch/MatrixList.h"
#include "batch/MatrixPicture.h"
#include "batch/WhatIfMatrix.h"
#include "caselist/CaseRows.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace vantrel {
namespace {

using namespace batch;

class NoReport : public RunReport {
public:
    void Problem(std::string_view text) override { ADD_FAILURE() << text; }
    void Progress(std::size_t) override {}
};

// A case that some cells of its matrix carry easily and others not at all.
WhatIfMatrix MixedMatrix()
{
    std::istringstream in("name,length,width,depth,weight,layers,pallets\nheavy,400,300,250,11,6,2\n");
    NoReport report;
    std::ostringstream out;
    std::optional<WhatIfMatrix> first;
    RunMatrixList(in, out, report, {}, &first);
    return first.value();
}

TEST(BatchPicture, PngShowsEachCellInItsColour)
{
    const WhatIfMatrix matrix = MixedMatrix();
    const std::optional<std::string> png = DrawMatrixPicture(matrix, PictureFormat::Png);
    ASSERT_TRUE(png);

    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(*png), "PNG"));
    EXPECT_EQ(image.size(), QSize(MatrixPicture.width, MatrixPicture.height));
    bool red = false;
    bool notRed = false;
    for (std::size_t row = 0; row < WhatIfHumidities.size(); ++row) {
        for (std::size_t column = 0; column < WhatIfDays.size(); ++column) {
            const CaseResult& cell = matrix.cells[row][column];
            const Rgb colour = CellColour(cell, matrix.safetyFactor);
            // Inside the cell, clear of its border and its text.
            const QColor shown = image.pixelColor(
                MatrixPicture.gridLeft + static_cast<int>(column) * MatrixPicture.cellWidth + 6,
                MatrixPicture.gridTop + static_cast<int>(row) * MatrixPicture.cellHeight + 6);
            EXPECT_EQ(shown, QColor(colour.red, colour.green, colour.blue)) << row << " " << column;
            (cell.strongEnough ? notRed : red) = true;
        }
    }
    EXPECT_TRUE(red && notRed);
}

TEST(BatchPicture, SvgHoldsTheGridAsText)
{
    const WhatIfMatrix matrix = MixedMatrix();
    const std::optional<std::string> bytes = DrawMatrixPicture(matrix, PictureFormat::Svg);
    ASSERT_TRUE(bytes);
    const QString svg = QString::fromStdString(*bytes);
    EXPECT_TRUE(svg.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(svg.contains(QString::fromStdString(matrix.cells[0][0].grade)));
    EXPECT_TRUE(svg.contains(QStringLiteral(">none<")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Relative humidity %")));
    EXPECT_TRUE(svg.contains(QStringLiteral("365 days")));
}

TEST(BatchPicture, TheFormatIsTheFileNamesEnding)
{
    EXPECT_EQ(PictureFormatOf("grid.PNG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("/tmp/a.b/grid.svg"), PictureFormat::Svg);
    for (const char* path : {"grid.bmp", "grid", "png", "grid.png.txt"})
        EXPECT_EQ(PictureFormatOf(path), std::nullopt) << path;
}

} // namespace
} // namespace vantrel
