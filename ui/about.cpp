#include "ui/about.h"

#include "ui/CentreForm.h"
#include "ui/TwipsControls.h"
#include "ui/VersionLine.h"
#include "ui/about2.h"

#include <QPushButton>

namespace vantrel {

about::about(QWidget& owner) : QDialog(&owner, FixedDialogFrame), m_owner(owner)
{
    SetUpSmallWindow(*this, "about", "About Vantrel", {0, 0, 7200, 2895});
    MakeVersionLine(*this);
    m_more = MakeControl<QPushButton>(*this, "Command1", "More", {4800, 2400, 1575, 375});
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
    (new about2(m_owner))->Form_Load();
}

} // namespace vantrel
