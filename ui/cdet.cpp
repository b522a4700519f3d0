#include "ui/cdet.h"

#include "platform/qt/QtText.h"
#include "results/MoreDetailsTexts.h"
#include "ui/CentreForm.h"
#include "ui/TwipsControls.h"
#include "ui/WindowFont.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {

constexpr TwipsRect ClientArea{0, 0, 5520, 3210};
constexpr double NotePoints = 8.25;

struct LabelRow {
    QLabel* cdet::Labels::*member; // null for a fixed note
    const char* name;
    const char* caption;
    TwipsRect place;
};

// The figures first, then the notes on their limits.
constexpr LabelRow LabelRows[] = {
    {&cdet::Labels::LblLW, "LblLW", QT_TRANSLATE_NOOP("cdet", "L/W"), {120, 120, 2655, 255}},
    {&cdet::Labels::LblPD, "LblPD", QT_TRANSLATE_NOOP("cdet", "Wrk P / D"), {120, 720, 2775, 255}},
    {&cdet::Labels::LblSHgt,
     "LblSHgt",
     QT_TRANSLATE_NOOP("cdet", "Approx stack height="),
     {120, 1320, 4335, 255}},
    {&cdet::Labels::LblSFstd,
     "LblSFstd",
     QT_TRANSLATE_NOOP("cdet", "SF (Standard) ="),
     {120, 2040, 2055, 255}},
    {&cdet::Labels::LblSF5,
     "LblSF5",
     QT_TRANSLATE_NOOP("cdet", "SF (Simple 5 to 1) ="),
     {120, 2280, 4575, 255}},
    {&cdet::Labels::LblMPal,
     "LblMPal",
     QT_TRANSLATE_NOOP("cdet", "Max Possible No. per pallet (1200x1000)="),
     {120, 2760, 5055, 255}},
    {nullptr,
     "Label1",
     QT_TRANSLATE_NOOP("cdet", "Ratio of Length to Width (OK below 3)"),
     {120, 360, 3495, 255}},
    {nullptr,
     "Label2",
     QT_TRANSLATE_NOOP("cdet", "Ratio of Working Perimeter to Depth (OK below 12)"),
     {120, 960, 4575, 255}},
    {nullptr,
     "Label3",
     QT_TRANSLATE_NOOP("cdet", "Usual maximum stack height is 1500mm inc. pallet."),
     {120, 1560, 4575, 255}},
};

constexpr TwipsRect OkPlace{4440, 240, 975, 375};

} // namespace

cdet::cdet(QWidget& owner) : QDialog(&owner, FixedDialogFrame)
{
    SetUpSmallWindow(*this, "cdet", QT_TRANSLATE_NOOP("cdet", "More Details"), ClientArea);

    for (const LabelRow& row : LabelRows) {
        QLabel* label =
            MakeCaption(*this, row.name, QCoreApplication::translate("cdet", row.caption), row.place);
        if (row.member)
            m_labels.*row.member = label;
        else
            label->setFont(SansSerifFont(NotePoints));
    }
    // The one control that takes the keyboard; Enter or Esc closes.
    m_ok = MakeControl<QPushButton>(*this, "Command1", QCoreApplication::translate("cdet", "OK"), OkPlace);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &cdet::Command1_Click);
}

void cdet::Form_Load(const CaseData& caseData, const Catalogue& catalogue)
{
    const MoreDetailsTexts texts = ComposeMoreDetailsTexts(caseData, catalogue);
    const std::pair<QLabel*, const std::string*> shown[] = {
        {m_labels.LblLW, &texts.LblLW},     {m_labels.LblPD, &texts.LblPD},
        {m_labels.LblSHgt, &texts.LblSHgt}, {m_labels.LblSFstd, &texts.LblSFstd},
        {m_labels.LblSF5, &texts.LblSF5},   {m_labels.LblMPal, &texts.LblMPal},
    };
    for (auto [label, text] : shown)
        label->setText(ToQString(*text));
    show();
    CentreForm(*this);
}

void cdet::Command1_Click()
{
    close();
}

} // namespace vantrel
