#include "platform/qt/InterfaceLanguage.h"

#include "platform/qt/UserSettings.h"
#include "text/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantrel {
namespace {

const QString English = QStringLiteral("en");

// "de-DE", "de_AT" and "DE" are German.
QString LanguageOf(const QString& code)
{
    return code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString KnownLanguage(const QString& code)
{
    const QString language = LanguageOf(code);
    return language == English || TranslatedLanguages().contains(language) ? language : QString();
}

QStringList TranslatedLanguages()
{
    // As many as the build made translations of: vantrel_de.qm is German.
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vantrel_*.qm")}))
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

QString InterfaceLanguage(const QString& asked, const QStringList& preferred)
{
    for (const QString& code : QStringList{asked} + preferred)
        if (const QString language = KnownLanguage(code); !language.isEmpty())
            return language;
    return English;
}

namespace {

const QString LanguageKey = QStringLiteral("interface/language");

} // namespace

QString RememberedLanguage()
{
    return UserSettings().value(LanguageKey).toString();
}

void RememberLanguage(const QString& language)
{
    if (language.isEmpty())
        UserSettings().remove(LanguageKey);
    else
        UserSettings().setValue(LanguageKey, language);
}

InstalledLanguage::InstalledLanguage(const QString& language)
{
    if (language == English)
        return;
    m_loaded = m_program.load(QStringLiteral(":/i18n/vantrel_") + language);
    if (!m_loaded)
        return;
    QCoreApplication::installTranslator(&m_program);
    m_qtLoaded =
        m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    InstallTranslation([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

InstalledLanguage::~InstalledLanguage()
{
    if (!m_loaded)
        return;
    InstallTranslation({});
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

} // namespace vantrel
