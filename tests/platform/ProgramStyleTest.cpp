#include "platform/qt/ProgramStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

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

} // namespace
} // namespace vantrel
