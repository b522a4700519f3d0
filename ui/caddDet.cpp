#include "ui/caddDet.h"

#include "output/AdditionalNotes.h"
#include "platform/qt/QtText.h"
#include "record/CaseData.h"
#include "ui/CentreForm.h"
#include "ui/TwipsControls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace vantrel {
namespace {

constexpr TwipsRect ClientArea{0, 0, 6480, 2865};
constexpr TwipsRect TextPlace{120, 120, 6255, 2175};
constexpr TwipsRect OkPlace{1680, 2400, 1455, 375};
constexpr TwipsRect CancelPlace{3240, 2400, 1455, 375};

// Text typed into the box as plain text: soft line breaks (Shift+Enter)
// are line breaks on paper too.
std::string NotesText(const QPlainTextEdit& box)
{
    QString text = box.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

} // namespace

caddDet::caddDet(QWidget& owner, PrintDocument& document, SessionTexts& texts)
    : QWidget(&owner, Qt::Window), m_document(document), m_texts(texts), m_text(new QPlainTextEdit(this)),
      m_ok(MakeControl<QPushButton>(*this, "Command1", QCoreApplication::translate("caddDet", "&OK"),
                                    OkPlace)),
      m_cancel(MakeControl<QPushButton>(*this, "Command2", QCoreApplication::translate("caddDet", "&Cancel"),
                                        CancelPlace))
{
    SetUpSmallWindow(*this, "caddDet", QT_TRANSLATE_NOOP("caddDet", "Additional Notes"), ClientArea);

    m_text->setObjectName(QStringLiteral("Text1"));
    // Notes are typed in the window's font, but not in the captions' bold;
    // Tab moves on to the buttons, so the keyboard can leave the box.
    QFont notesFont = m_text->font();
    notesFont.setBold(false);
    m_text->setFont(notesFont);
    m_text->setTabChangesFocus(true);
    PlaceAtTwips(*m_text, TextPlace);

    setTabOrder(m_text, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_text, &QPlainTextEdit::textChanged, this, &caddDet::HoldToLimit);
    connect(m_ok, &QPushButton::clicked, this, &caddDet::Command1_Click);
    connect(m_cancel, &QPushButton::clicked, this, &caddDet::Command2_Click);
}

void caddDet::Form_Load()
{
    if (m_texts.KeptInFile)
        m_text->setPlainText(ToQString(m_texts.Notes));
    show();
    CentreForm(*this);
    m_text->setFocus();
}

void caddDet::Command1_Click()
{
    m_texts.Notes = NotesText(*m_text);
    PrintAdditionalNotes(m_texts.Notes, m_document);
    close();
}

void caddDet::Command2_Click()
{
    close();
}

// Takes back what went past the limit from just before the cursor, where
// the last typing or pasting put it.
void caddDet::HoldToLimit()
{
    const int excess = m_text->document()->characterCount() - 1 - NotesLimit;
    if (excess <= 0)
        return;
    QTextCursor cursor = m_text->textCursor();
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (m_text->document()->characterCount() - 1 > NotesLimit) {
        cursor.movePosition(QTextCursor::End);
        cursor.setPosition(NotesLimit, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    QApplication::beep();
}

} // namespace vantrel
