#include "ui/Caption.h"

#include <QLabel>

namespace vantrel {

QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace vantrel
