#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vantrel");
    QMainWindow window;
    window.setWindowTitle("0200 Series Compression Estimation - Orlenby 25/2/96");
    window.show();
    return QApplication::exec();
}
