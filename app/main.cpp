#include "app/RunProgram.h"
#include "platform/ApplicationTitle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vantrel::ApplicationTitle));
    return vantrel::RunProgram();
}
