#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vantrel {

// A label whose text is shown as it stands, never read as rich text: a
// case's figures and names may hold a "<".
QLabel* Caption(const QString& text, QWidget* parent);

} // namespace vantrel
