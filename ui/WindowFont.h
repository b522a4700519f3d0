#pragma once

#include <QFont>
#include <QStringList>

namespace vantrel {

// The program's windows are laid out for bold Arial at these sizes.
inline constexpr double DefaultPoints = 8.0;
inline constexpr double LargePoints = 9.75;

// Arial, or Liberation Sans, which has the same widths, where Arial is not
// installed; bold, as every caption is drawn.
QFont WindowFont(double points);

// MS Sans Serif for the captions laid out in it, likewise Liberation Sans
// where it is missing, in the regular weight.
QFont SansSerifFont(double points);

} // namespace vantrel
