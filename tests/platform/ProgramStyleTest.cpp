#include "platform/qt/ProgramStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vantrel {
namespace {

bool ImagePluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

QImage Drawn(const QIcon& icon)
{
    return icon.pixmap(16).toImage();
}

TEST(ProgramStyle, GivesTheIconsOfTheStyleItStandsFor)
{
    ProgramStyle style(QApplication::style()->name());
    const QStyle& base = *style.baseStyle();
    EXPECT_EQ(base.name(), QApplication::style()->name());
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton, QStyle::SP_MessageBoxWarning}) {
        const QIcon icon = style.standardIcon(which);
        EXPECT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(Drawn(icon), Drawn(base.standardIcon(which))) << which;
        EXPECT_EQ(Drawn(QIcon(icon)), Drawn(base.standardIcon(which))) << "a copy of " << which;
    }
}

TEST(ProgramStyle, DrawsGroupBoxesAsTheStyleItStandsFor)
{
    const auto drawn = [](QStyle& style) {
        QGroupBox box(QStringLiteral("Pallet Patten"));
        box.setStyle(&style);
        box.resize(120, 40);
        return box.grab().toImage();
    };
    ProgramStyle style(QApplication::style()->name());
    const QImage first = drawn(style);
    EXPECT_EQ(first, drawn(*style.baseStyle()));
    EXPECT_EQ(drawn(style), first);
}

TEST(ProgramStyle, DrawsFusionGroupBoxesWithNoImagePluginLoaded)
{
    if (ImagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process read an image; the test needs a process of its own";
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    ProgramStyle style(QStringLiteral("Fusion"));
    QGroupBox box(QStringLiteral("Pallet Patten"));
    box.setStyle(&style);
    box.resize(120, 40);
    const QImage drawn = box.grab().toImage();

    EXPECT_FALSE(ImagePluginLoaded());
    QGroupBox plain(QStringLiteral("Pallet Patten"));
    plain.setStyle(style.baseStyle());
    plain.resize(120, 40);
    EXPECT_EQ(drawn, plain.grab().toImage());
    // The plugins are still there for the images that need them.
    EXPECT_EQ(QCoreApplication::libraryPaths(), pluginFolders);
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
}

} // namespace
} // namespace vantrel
