#include "ui/ResultsNotice.h"

#include "ui/Comp1.h"
#include "ui/TwipsControls.h"

#include <QCoreApplication>

namespace vantrel {

void ResultsNotice::Show(bool holds)
{
    // Made when first needed and then only hidden: a caption made and
    // destroyed at each entry and each RE-CALC costs a relayout each time.
    if (!m_notice && holds) {
        m_notice = MakeCaption(*m_window.centralWidget(), m_text.name,
                               QCoreApplication::translate("Comp1", m_text.caption), m_text.place);
        QPalette palette = m_notice->palette();
        palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
        m_notice->setPalette(palette);
        m_notice->setAccessibleName(QCoreApplication::translate("Comp1", m_text.spoken));
    }
    if (m_notice)
        m_notice->setVisible(holds);
}

} // namespace vantrel
