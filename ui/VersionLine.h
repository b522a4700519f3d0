#pragma once

class QLabel;
class QWidget;

namespace vantrel {

// The version line both about windows open with, centred at their top in
// the larger font.
QLabel* MakeVersionLine(QWidget& window);

} // namespace vantrel
