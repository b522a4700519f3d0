#include "ui/Comp1.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vantrel {
namespace {

// What a screen reader says of each field: its caption on the window, and
// what the field holds.
struct FieldSpeech {
    QLineEdit* Comp1::Fields::*field;
    const char* name;
    const char* description;
};

constexpr FieldSpeech FieldSpeeches[] = {
    {&Comp1::Fields::TxtLength, "I/D: length", "Internal length of the case, mm"},
    {&Comp1::Fields::TxtWidth, "I/D: width", "Internal width of the case, mm"},
    {&Comp1::Fields::TxtDepth, "I/D: depth", "Internal depth of the case, mm"},
    {&Comp1::Fields::TxtWrkP, "Working Permiter:", "Working perimeter of the case, mm"},
    {&Comp1::Fields::Txtwgt, "Case Weight (Kg)", "Weight of one filled case, kg"},
    {&Comp1::Fields::Txtlay, "No. of Case Layers per Pallet",
     "Layers of cases on one pallet, a whole number"},
    {&Comp1::Fields::Txtpal, "No. of Pallets in Stack", "Pallet loads stacked on each other, a whole number"},
    {&Comp1::Fields::TxtTime, "Time Under Load (Days)", "Days under stacking load, at least one"},
    {&Comp1::Fields::Txtprt, "Print Coverage (%)", "Share of the working perimeter that is printed, %"},
    {&Comp1::Fields::TxtRH, "Relative Humidity (%)",
     "Relative humidity the case spends most of its time in, %"},
    {&Comp1::Fields::Txtwgtonprod, "Weight Carried by Product (%)",
     "Share of the load the product carries, %"},
    {&Comp1::Fields::TxtTrip, "Number of Trips to Final Delivery Point", "Not used in this version"},
    {&Comp1::Fields::TxtSF, "Safety Factor ( to 1)", "Safety factor applied to the requirement"},
};

// The result labels are named by their captions; their descriptions carry
// the figure shown (SetResultText).
struct ResultSpeech {
    QLabel* Comp1::Labels::*label;
    const char* name;
};

constexpr ResultSpeech ResultSpeeches[] = {
    {&Comp1::Labels::LblLW, "Length to width ratio"},
    {&Comp1::Labels::LblPD, "Working perimeter to depth ratio"},
    {&Comp1::Labels::lblgrade, "Grade"},
    {&Comp1::Labels::lblflt, "Fluting"},
    {&Comp1::Labels::LblGECT, "Grade ECT"},
    {&Comp1::Labels::LblRECT, "Required ECT"},
    {&Comp1::Labels::LblGCFL, "Grade CFL"},
    {&Comp1::Labels::LblRCFL, "Required CFL"},
    {&Comp1::Labels::LblSF, "Grade Safety Factor"},
};

struct OptionSpeech {
    QRadioButton* Comp1::Options::*option;
    const char* description;
};

constexpr OptionSpeech OptionSpeeches[] = {
    {&Comp1::Options::OptPatnINTR, "Pallet pattern: interlocking, pattern factor 1.35"},
    {&Comp1::Options::OptPATNCOLM, "Pallet pattern: column, pattern factor 1.1"},
    {&Comp1::Options::OptPalSTD, "Type of pallet: standard, 20 kg"},
    {&Comp1::Options::OptPalGKN, "Type of pallet: GKN, 34 kg"},
    {&Comp1::Options::OptPALother, "Type of pallet: another, whose weight is asked for"},
    {&Comp1::Options::Option1, "Type of handling: by hand; not used in this version"},
    {&Comp1::Options::Option2, "Type of handling: by machine; not used in this version"},
};

} // namespace

void Comp1::SetAccessibleTexts()
{
    for (const FieldSpeech& speech : FieldSpeeches) {
        QLineEdit* field = m_fields.*speech.field;
        field->setAccessibleName(QString::fromLatin1(speech.name));
        field->setAccessibleDescription(QString::fromLatin1(speech.description));
    }
    for (const ResultSpeech& speech : ResultSpeeches)
        (m_labels.*speech.label)->setAccessibleName(QString::fromLatin1(speech.name));
    for (const OptionSpeech& speech : OptionSpeeches)
        (m_options.*speech.option)->setAccessibleDescription(QString::fromLatin1(speech.description));
}

void SetResultText(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setAccessibleDescription(text.trimmed());
}

} // namespace vantrel
