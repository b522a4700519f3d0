#include "ui/StaleResultsNotice.h"

#include "ui/Comp1.h"
#include "ui/TwipsControls.h"

#include <QLabel>

namespace vantrel {
namespace {

// The blank line between the ECT and the CFL figures.
constexpr TwipsRect NoticePlace{120, 2040, 3615, 255};

} // namespace

void StaleResultsNotice::Show(bool stale)
{
    // Made when first needed and then only hidden: a caption made and
    // destroyed at each entry and each RE-CALC costs a relayout each time.
    if (!m_notice && stale) {
        m_notice = MakeCaption(*m_window.centralWidget(), "LblNotRecalculated",
                               "Entries changed: choose RE-CALC", NoticePlace);
        QPalette palette = m_notice->palette();
        palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
        m_notice->setPalette(palette);
        m_notice->setAccessibleName(QStringLiteral("The results do not follow the entries; choose RE-CALC"));
    }
    if (m_notice)
        m_notice->setVisible(stale);
}

} // namespace vantrel
