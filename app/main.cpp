#include "app/RunProgram.h"
#include "platform/ApplicationTitle.h"
#include "platform/qt/InterfaceLanguage.h"
#include "platform/qt/UserNumbers.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Only what is answered on the terminal: the help and the version, which
// need no display.
bool AnsweredOnTheTerminal(int argc, char* argv[])
{
    for (int index = 1; index < argc; ++index)
        for (const char* option : {"-h", "--help", "-?", "-v", "--version"})
            if (std::strcmp(argv[index], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = AnsweredOnTheTerminal(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(vantrel::ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Box compression strength estimator"));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption catalogue(QStringLiteral("catalogue"),
                                       QStringLiteral("Work with the board catalogue <file>."),
                                       QStringLiteral("file"));
    options.addOption(catalogue);
    const QString languages =
        (QStringList{QStringLiteral("en")} + vantrel::TranslatedLanguages()).join(u", ");
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the program in <code>: %1. Without it, the language the settings remember, else "
                       "the system's when the program has it, else English.")
            .arg(languages),
        QStringLiteral("code"));
    options.addOption(language);
    options.addPositionalArgument(QStringLiteral("case"), QStringLiteral("A case file to open, FILE.csv."),
                                  QStringLiteral("[case]"));
    options.process(*app);
    const auto given = [](bool set, const QString& value) {
        return set ? std::optional<std::string>(value.toStdString()) : std::nullopt;
    };
    const QStringList cases = options.positionalArguments();
    if (cases.size() > 1)
        options.showHelp(EXIT_FAILURE);
    if (options.isSet(language) && vantrel::KnownLanguage(options.value(language)).isEmpty()) {
        std::fprintf(stderr, "vantrel: no translation for \"%s\"; the languages are en, %s\n",
                     qPrintable(options.value(language)),
                     qPrintable(vantrel::TranslatedLanguages().join(u", ")));
        return EXIT_FAILURE;
    }
    vantrel::InstallNumberFormat(vantrel::NumberFormatOf(vantrel::NumbersLocale()));
    const vantrel::InstalledLanguage installed(vantrel::InterfaceLanguage(
        options.isSet(language) ? options.value(language) : vantrel::RememberedLanguage(),
        QLocale::system().uiLanguages()));
    return vantrel::RunProgram(given(options.isSet(catalogue), options.value(catalogue)),
                               given(!cases.isEmpty(), cases.value(0)), installed.Language().toStdString());
}
