#include "app/Program.h"
#include "platform/ApplicationTitle.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtProgramControl.h"
#include "ui/Comp1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vantrel::ApplicationTitle));

    vantrel::QtDialogs dialogs;
    vantrel::QtProgramControl control;
    vantrel::Program program(dialogs, control);
    if (program.Start() == vantrel::Flow::EndProgram)
        return 0;
    dialogs.setParent(program.window());
    return QApplication::exec();
}
