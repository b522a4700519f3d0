#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <mutex>
#include <vector>

namespace vantrel {

// The languages the program's texts are translated into besides English,
// their source, as the codes of the translation files built in
// (vantrel_de.qm), in order.
QStringList TranslatedLanguages();

// The language of a code such as "de", "de-DE" or "de_AT" when it is
// English or a translated language, else empty.
QString KnownLanguage(const QString& code);

// The interface language's code: `asked` (--language, else the setting)
// when it is English or a translated language, else the first of the
// system's preferred languages (QLocale::uiLanguages: "de-DE", "fr", ...)
// that is; English when none is. An `asked` language of neither kind is
// passed over, as an unknown language in the system's list is.
QString InterfaceLanguage(const QString& asked, const QStringList& preferred);

// The language remembered in the user's settings, empty when none is, and
// remembering one there for the next start (empty: the system's).
QString RememberedLanguage();
void RememberLanguage(const QString& language);

// The program's translation for a language and Qt's own, installed for the
// windows and for the core's texts while it lives; English needs none.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    // False when the program's translation could not be loaded: the texts
    // stay English.
    bool Loaded() const { return m_loaded; }

    // The language the texts are in: the one asked for once it is loaded,
    // else English.
    QString Language() const { return m_loaded ? m_language : QStringLiteral("en"); }

private:
    QString m_language;
    QTranslator m_program;
    std::vector<std::unique_ptr<QTranslator>> m_qt;
    bool m_loaded = false;
};

// The program's translation for a language put behind the core's texts
// alone while it lives, with no application object: the batch tool's,
// whose texts are all the core's. English needs none.
class TranslatedCore {
public:
    explicit TranslatedCore(const QString& language);
    ~TranslatedCore();
    TranslatedCore(const TranslatedCore&) = delete;
    TranslatedCore& operator=(const TranslatedCore&) = delete;

private:
    QTranslator m_program;
    std::mutex m_asking;
    bool m_loaded = false;
};

} // namespace vantrel
