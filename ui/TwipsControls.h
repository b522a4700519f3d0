#pragma once

#include "ui/Twips.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace vantrel {

// The frame of a window that is neither resized nor minimised: a title bar
// with a close box only.
inline constexpr Qt::WindowFlags FixedDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                    Qt::MSWindowsFixedSizeDialogHint;

// A control of the given kind with its text, object name and twips place;
// a caption given as UTF-8 text or already in the user's language.
template <typename WidgetType>
WidgetType* MakeControl(QWidget& parent, const char* name, const QString& text, const TwipsRect& place)
{
    auto* widget = new WidgetType(text, &parent);
    widget->setObjectName(QString::fromLatin1(name));
    PlaceAtTwips(*widget, place);
    return widget;
}

// A caption as every window draws one: plain text from the top left of its
// box, wrapping at word boundaries, as the layouts' two- and three-line
// captions expect.
QLabel* MakeCaption(QWidget& parent, const char* name, const QString& caption, const TwipsRect& place);

// Gives one of the program's small windows its object name, its title in
// the user's language (the name is the title's context), the bold window
// font and a fixed client area; it is deleted when it closes,
// so it opens afresh each time.
void SetUpSmallWindow(QWidget& window, const char* name, const char* title, const TwipsRect& clientArea);

// Small windows open once: opening one again brings it to the front.
// Returns false when it is not open. A window closed a moment ago may still
// wait to be deleted; it is gone all the same.
bool BringToFront(QWidget* window);

} // namespace vantrel
