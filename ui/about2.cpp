#include "ui/about2.h"

#include "ui/CentreForm.h"
#include "ui/TwipsControls.h"
#include "ui/VersionLine.h"

#include <QCoreApplication>
#include <QPushButton>

#include <string_view>

namespace vantrel {
namespace {

struct Paragraph {
    const char* name;
    const char* text;
    TwipsRect place;
};

// Read from top to bottom.
constexpr Paragraph Paragraphs[] = {
    {"Label3",
     QT_TRANSLATE_NOOP(
         "about2",
         "This program is principally designed for use in modelling the compressive characteristics of FEFCO "
         "0200 "
         "series type cases. However, by altering the Working Perimeter value other design types can be "
         "accommodated. A certain amount of empirical data gathering, before attempting to model the "
         "characteristics of a die-cut design, is a good idea."),
     {120, 720, 7215, 1095}},
    {"Label4",
     QT_TRANSLATE_NOOP("about2", "Fill in the necessary data that the program requests and then alter any of "
                                 "the other default values "
                                 "that "
                                 "do not match your customer's requirements. It should be noted that certain "
                                 "sections are shaded because "
                                 "they are not implimented in this version. Please see the help menu for "
                                 "further details of the various "
                                 "piece of data required."),
     {120, 1800, 7215, 855}},
    {"Label2",
     QT_TRANSLATE_NOOP(
         "about2",
         "This program has been tailored to the characteristics of one particular corrugator and the Edge "
         "crush "
         "test "
         "(ECT) and Case failure load (CFL) values that it produces are based on minimum expected paper CCT "
         "values. "
         "These have been 'hard wired' into the program for speed and convenience."),
     {120, 2760, 7095, 855}},
    {"Label5",
     QT_TRANSLATE_NOOP("about2", "For further details see the hypertext file accompanying this program."),
     {120, 3720, 6015, 255}},
};

} // namespace

about2::about2(QWidget& owner, const std::string& boardData) : QDialog(&owner, FixedDialogFrame)
{
    SetUpSmallWindow(*this, "about2", QT_TRANSLATE_NOOP("about2", "About Vantrel"), {0, 0, 7365, 4680});
    MakeVersionLine(*this);
    // With a catalogue of the user's the figures rest on its data, not on
    // the tables built into the program.
    const QString fromCatalogue =
        QCoreApplication::translate("about2",
                                    "The Edge crush test (ECT) and Case failure load (CFL) values that this "
                                    "program produces are based on the board catalogue %1, read when the "
                                    "program started, in place of the data built into the program.")
            .arg(QString::fromStdString(boardData));
    for (const Paragraph& paragraph : Paragraphs) {
        const bool replaced = !boardData.empty() && std::string_view(paragraph.name) == "Label2";
        MakeCaption(*this, paragraph.name,
                    replaced ? fromCatalogue : QCoreApplication::translate("about2", paragraph.text),
                    paragraph.place);
    }
    m_close = MakeControl<QPushButton>(*this, "Command1", QCoreApplication::translate("about2", "Close"),
                                       {5040, 4080, 1455, 495});
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &about2::Command1_Click);
}

void about2::Form_Load()
{
    show();
    CentreForm(*this);
}

void about2::Command1_Click()
{
    close();
}

} // namespace vantrel
