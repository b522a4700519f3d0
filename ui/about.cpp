#include "ui/about.h"

#include "ui/CentreForm.h"
#include "ui/TwipsControls.h"
#include "ui/VersionLine.h"
#include "ui/about2.h"

#include <QCoreApplication>
#include <QPushButton>

namespace vantrel {

about::about(QWidget& owner, const std::string& boardData)
    : QDialog(&owner, FixedDialogFrame), m_owner(owner), m_boardData(boardData)
{
    SetUpSmallWindow(*this, "about", QT_TRANSLATE_NOOP("about", "About Vantrel"), {0, 0, 7200, 2895});
    MakeVersionLine(*this);
    if (!boardData.empty()) {
        MakeCaption(
            *this, "LblBoardData",
            QCoreApplication::translate("about", "Board data from %1").arg(QString::fromStdString(boardData)),
            {120, 1560, 6960, 735});
    }
    m_more = MakeControl<QPushButton>(*this, "Command1", QCoreApplication::translate("about", "More"),
                                      {4800, 2400, 1575, 375});
    m_more->setDefault(true);
    connect(m_more, &QPushButton::clicked, this, &about::Command1_Click);
}

void about::Form_Load()
{
    show();
    CentreForm(*this);
}

void about::Command1_Click()
{
    close();
    for (about2* open : m_owner.findChildren<about2*>(Qt::FindDirectChildrenOnly))
        if (BringToFront(open))
            return;
    (new about2(m_owner, m_boardData))->Form_Load();
}

} // namespace vantrel
