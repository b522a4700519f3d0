#include "ui/CentreForm.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(CentreForm, PlacesTheWindowInTheMiddleOfItsScreenKeepingItsSize)
{
    for (const QSize size : {QSize(300, 200), QSize(568, 401), QSize(1, 1)}) {
        QWidget window;
        window.resize(size);
        window.move(3, 7);
        CentreForm(window);
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        EXPECT_EQ(frame.size(), size);
        EXPECT_EQ(frame.left(), screen.left() + (screen.width() - size.width()) / 2);
        EXPECT_EQ(frame.top(), screen.top() + (screen.height() - size.height()) / 2);
    }
}

} // namespace
} // namespace vantrel
