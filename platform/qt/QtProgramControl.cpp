#include "platform/qt/QtProgramControl.h"

#include <QCoreApplication>

namespace vantrel {

void QtProgramControl::EndProgram()
{
    QCoreApplication::quit();
}

} // namespace vantrel
