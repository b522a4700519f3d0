#include "ui/LanguageChoice.h"

#include "platform/qt/InterfaceLanguage.h"
#include "platform/qt/UserNumbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace vantrel {
namespace {

// Each entry holds what the settings keep for it; the current one chosen.
void Choose(QComboBox& box, const QString& current)
{
    const int at = box.findData(current);
    box.setCurrentIndex(at < 0 ? 0 : at);
}

} // namespace

LanguageChoice::LanguageChoice(QWidget& owner) : QDialog(&owner)
{
    setObjectName(QStringLiteral("LanguageChoice"));
    setWindowTitle(QCoreApplication::translate("LanguageChoice", "Language and Numbers"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("Language"));
    m_language->addItem(QCoreApplication::translate("LanguageChoice", "As the system's"), QString());
    // Each language by its own name, as its speakers look for it.
    for (const QString& code : QStringList{QStringLiteral("en")} + TranslatedLanguages()) {
        QString name = QLocale(code).nativeLanguageName();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        m_language->addItem(code == QLatin1String("en") ? QStringLiteral("English") : name, code);
    }
    Choose(*m_language, KnownLanguage(RememberedLanguage()));

    m_numbers = new QComboBox(this);
    m_numbers->setObjectName(QStringLiteral("Numbers"));
    m_numbers->addItem(QCoreApplication::translate("LanguageChoice", "As the system writes them"), QString());
    m_numbers->addItem(QCoreApplication::translate("LanguageChoice", "12.5, a decimal point"),
                       QStringLiteral("C"));
    m_numbers->addItem(QCoreApplication::translate("LanguageChoice", "12,5, a decimal comma"),
                       QStringLiteral("de_DE"));
    Choose(*m_numbers, RememberedNumbersLocale());

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("LanguageChoice", "Language"), m_language);
    form->addRow(QCoreApplication::translate("LanguageChoice", "Numbers"), m_numbers);
    auto* when = new QLabel(
        QCoreApplication::translate("LanguageChoice", "Both take effect when Vantrel starts again."), this);
    when->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageChoice::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(when);
    layout->addWidget(buttons);
}

void LanguageChoice::Accept()
{
    RememberLanguage(m_language->currentData().toString());
    RememberNumbersLocale(m_numbers->currentData().toString());
    accept();
}

} // namespace vantrel
