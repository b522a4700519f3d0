#include "ui/WindowFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {
namespace {

// The font as Qt would choose it from every family named for it.
QFont FromAllFamilies(const char* first, double points, bool bold)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(first), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The window's fonts leave out the families that are not installed, which
// spares Qt a fallback search, and come out as the fonts Qt chooses from
// every family named.
TEST(WindowFont, NamesOnlyInstalledFamiliesAndDrawsTheSameFont)
{
    struct Row {
        QFont font;
        QFont fromAll;
    };
    const Row rows[] = {
        {WindowFont(DefaultPoints), FromAllFamilies("Arial", DefaultPoints, true)},
        {WindowFont(LargePoints), FromAllFamilies("Arial", LargePoints, true)},
        {SansSerifFont(6.75), FromAllFamilies("MS Sans Serif", 6.75, false)},
    };
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    for (const Row& row : rows) {
        const QStringList named = row.fromAll.families();
        if (std::any_of(named.begin(), named.end(), isInstalled)) {
            const QStringList families = row.font.families();
            EXPECT_FALSE(families.isEmpty());
            EXPECT_TRUE(std::all_of(families.begin(), families.end(), isInstalled))
                << families.join(QLatin1Char(',')).toStdString();
        } else {
            EXPECT_EQ(row.font.families(), named);
        }
        const QFontInfo chosen(row.font);
        const QFontInfo expected(row.fromAll);
        EXPECT_EQ(chosen.family(), expected.family());
        EXPECT_EQ(chosen.bold(), expected.bold());
        EXPECT_EQ(chosen.pointSizeF(), expected.pointSizeF());
    }
}

} // namespace
} // namespace vantrel
