#include "platform/qt/InterfaceLanguage.h"

#include "platform/qt/UserSettings.h"
#include "text/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace vantrel {
namespace {

const QString English = QStringLiteral("en");

const QString LanguageKey = QStringLiteral("interface/language");

// "de-DE", "de_AT" and "DE" are German: when it is English or among the
// translated, its language.
QString KnownAmong(const QString& code, const QStringList& translated)
{
    const QString language = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return language == English || translated.contains(language) ? language : QString();
}

// The program's own translation for a language other than English.
bool LoadProgramTranslation(QTranslator& translator, const QString& language)
{
    return language != English && translator.load(QStringLiteral(":/i18n/vantrel_") + language);
}

} // namespace

QString KnownLanguage(const QString& code)
{
    return KnownAmong(code, TranslatedLanguages());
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
    const QStringList translated = TranslatedLanguages();
    for (const QString& code : QStringList{asked} + preferred)
        if (const QString language = KnownAmong(code, translated); !language.isEmpty())
            return language;
    return English;
}

QString RememberedLanguage()
{
    return SettingText(LanguageKey);
}

void RememberLanguage(const QString& language)
{
    KeepSettingText(LanguageKey, language);
}

InstalledLanguage::InstalledLanguage(const QString& language) : m_language(language)
{
    m_loaded = LoadProgramTranslation(m_program, language);
    if (!m_loaded)
        return;
    QCoreApplication::installTranslator(&m_program);
    // Qt's own: the standard dialogs' and the help window's search.
    for (const char* module : {"qtbase_", "qt_help_"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLatin1String(module) + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(translator.get()))
            m_qt.push_back(std::move(translator));
    }
    InstallTranslation([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

InstalledLanguage::~InstalledLanguage()
{
    if (!m_loaded)
        return;
    InstallTranslation({});
    for (const std::unique_ptr<QTranslator>& translator : m_qt)
        QCoreApplication::removeTranslator(translator.get());
    QCoreApplication::removeTranslator(&m_program);
}

TranslatedCore::TranslatedCore(const QString& language)
{
    m_loaded = LoadProgramTranslation(m_program, language);
    if (!m_loaded)
        return;
    // The batch tool's jobs ask from threads of their own.
    InstallTranslation([this](const char* context, const char* source) {
        const std::lock_guard lock(m_asking);
        const QString translated = m_program.translate(context, source);
        return translated.isEmpty() ? std::string(source) : translated.toStdString();
    });
}

TranslatedCore::~TranslatedCore()
{
    if (m_loaded)
        InstallTranslation({});
}

} // namespace vantrel
