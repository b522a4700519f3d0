#include "ui/Comp1.h"

#include "platform/qt/ChartHelpModule.h"
#include "platform/qt/QtBarChart.h"
#include "ui/TwipsControls.h"
#include "ui/WindowFont.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRadioButton>

#include <cstddef>

namespace vantrel {

namespace {

constexpr TwipsRect ClientArea{0, 0, 8520, 5730};

const QColor ClientGrey(192, 192, 192);
const QColor ResultBlue(0, 0, 192);
// Shaded controls stand for features that were never built: they stay
// usable but look inactive against the grey or white behind them.
const QColor ShadedText(255, 255, 255);
const QColor ShadedFieldText(192, 192, 192);

enum class Look { Plain, Result, Heading, Shaded };

struct LabelRow {
    QLabel* Comp1::Labels::*member; // null for a fixed caption
    const char* name;
    const char* caption;
    TwipsRect place;
    Look look = Look::Plain;
};

constexpr LabelRow LabelRows[] = {
    {nullptr, "Label4", QT_TRANSLATE_NOOP("Comp1", "I/D:"), {120, 240, 375, 240}},
    {nullptr, "Label1", "X", {1200, 240, 135, 240}},
    {nullptr, "Label2", "X", {2160, 240, 135, 240}},
    {nullptr, "Label3", QT_TRANSLATE_NOOP("Comp1", "Working Permiter:"), {120, 720, 1575, 255}},
    {&Comp1::Labels::LblLW, "LblLW", QT_TRANSLATE_NOOP("Comp1", "L/W="), {2400, 600, 1335, 255}},
    {&Comp1::Labels::LblPD, "LblPD", QT_TRANSLATE_NOOP("Comp1", "P/D="), {2400, 840, 1335, 255}},
    {&Comp1::Labels::lblgrade, "lblgrade", "", {0, 1200, 2895, 255}, Look::Result},
    {&Comp1::Labels::lblflt, "lblflt", "", {2880, 1200, 855, 255}, Look::Result},
    {nullptr, "Label5", QT_TRANSLATE_NOOP("Comp1", "Grade ECT="), {360, 1560, 1095, 255}},
    {&Comp1::Labels::LblGECT, "LblGECT", "", {1440, 1560, 2295, 255}},
    {nullptr, "Label6", QT_TRANSLATE_NOOP("Comp1", "Required ECT="), {120, 1800, 1335, 255}},
    {&Comp1::Labels::LblRECT, "LblRECT", "", {1440, 1800, 2175, 255}},
    {nullptr, "Label9", QT_TRANSLATE_NOOP("Comp1", "Grade CFL="), {360, 2280, 1095, 255}},
    {&Comp1::Labels::LblGCFL, "LblGCFL", "", {1440, 2280, 2175, 255}},
    {nullptr, "Label10", QT_TRANSLATE_NOOP("Comp1", "Required CFL="), {120, 2520, 1335, 255}},
    {&Comp1::Labels::LblRCFL, "LblRCFL", "", {1440, 2520, 2175, 255}},
    {nullptr, "Label13", QT_TRANSLATE_NOOP("Comp1", "Grade Safety Factor="), {120, 3000, 1935, 255}},
    {&Comp1::Labels::LblSF, "LblSF", "", {2040, 3000, 1575, 255}},
    {nullptr,
     "Label24",
     QT_TRANSLATE_NOOP("Comp1", "Customer's Details"),
     {5040, 120, 2415, 255},
     Look::Heading},
    {nullptr, "Label15", QT_TRANSLATE_NOOP("Comp1", "Case Weight (Kg)"), {3960, 480, 1815, 255}},
    {nullptr,
     "Label16",
     QT_TRANSLATE_NOOP("Comp1", "No. of Case Layers per Pallet"),
     {3960, 1080, 1815, 375}},
    {nullptr, "Label17", QT_TRANSLATE_NOOP("Comp1", "No. of Pallets in Stack"), {3960, 1680, 1815, 375}},
    {nullptr, "Label18", QT_TRANSLATE_NOOP("Comp1", "Time Under Load (Days)"), {3960, 2280, 1815, 495}},
    {nullptr, "Label19", QT_TRANSLATE_NOOP("Comp1", "Print Coverage (%)"), {3960, 2880, 1815, 255}},
    {nullptr, "Label20", QT_TRANSLATE_NOOP("Comp1", "Relative Humidity (%)"), {3960, 3480, 1815, 255}},
    {nullptr,
     "Label21",
     QT_TRANSLATE_NOOP("Comp1", "Weight Carried by Product (%)"),
     {3960, 4080, 1815, 495}},
    {nullptr,
     "Label22",
     QT_TRANSLATE_NOOP("Comp1", "Number of Trips to Final Delivery Point"),
     {3960, 4680, 1815, 495},
     Look::Shaded},
    {nullptr, "Label23", QT_TRANSLATE_NOOP("Comp1", "Safety Factor ( to 1)"), {3960, 5280, 1815, 255}},
};

struct FieldRow {
    QLineEdit* Comp1::Fields::*member;
    const char* name;
    const char* text;
    TwipsRect place;
};

constexpr FieldRow FieldRows[] = {
    {&Comp1::Fields::TxtLength, "TxtLength", "", {480, 120, 615, 375}},
    {&Comp1::Fields::TxtWidth, "TxtWidth", "", {1440, 120, 615, 375}},
    {&Comp1::Fields::TxtDepth, "TxtDepth", "", {2400, 120, 615, 375}},
    {&Comp1::Fields::TxtWrkP, "TxtWrkP", "", {1680, 600, 615, 360}},
    {&Comp1::Fields::Txtwgt, "Txtwgt", "", {5880, 480, 735, 285}},
    {&Comp1::Fields::Txtlay, "Txtlay", "", {5880, 1080, 735, 285}},
    {&Comp1::Fields::Txtpal, "Txtpal", "1", {5880, 1680, 735, 285}},
    {&Comp1::Fields::TxtTime, "TxtTime", "", {5880, 2280, 735, 285}},
    {&Comp1::Fields::Txtprt, "Txtprt", "0", {5880, 2880, 735, 285}},
    {&Comp1::Fields::TxtRH, "TxtRH", "80", {5880, 3480, 735, 285}},
    {&Comp1::Fields::Txtwgtonprod, "Txtwgtonprod", "0", {5880, 4080, 735, 285}},
    {&Comp1::Fields::TxtTrip, "TxtTrip", "3", {5880, 4680, 735, 285}},
    {&Comp1::Fields::TxtSF, "TxtSF", "2", {5880, 5280, 720, 285}},
};

// The keyboard walks the fields in the order the conditions are usually
// reviewed, not in their order on the screen.
constexpr QLineEdit* Comp1::Fields::*FieldTabOrder[] = {
    &Comp1::Fields::TxtLength, &Comp1::Fields::TxtWidth,     &Comp1::Fields::TxtDepth,
    &Comp1::Fields::TxtWrkP,   &Comp1::Fields::Txtwgt,       &Comp1::Fields::Txtlay,
    &Comp1::Fields::TxtTime,   &Comp1::Fields::TxtRH,        &Comp1::Fields::TxtSF,
    &Comp1::Fields::Txtprt,    &Comp1::Fields::Txtwgtonprod, &Comp1::Fields::TxtTrip,
    &Comp1::Fields::Txtpal,
};

struct FrameRow {
    const char* name;
    const char* caption;
    TwipsRect place;
};

constexpr FrameRow FrameRows[] = {
    {"Frame1", QT_TRANSLATE_NOOP("Comp1", "Pallet Patten"), {6720, 960, 1695, 855}},
    {"Frame2", QT_TRANSLATE_NOOP("Comp1", "Type of Pallet"), {6720, 1920, 1695, 1095}},
    {"Frame3", QT_TRANSLATE_NOOP("Comp1", "Type of Handling"), {6720, 3480, 1695, 855}},
};
constexpr std::size_t HandlingFrame = 2;

// Options are listed frame by frame, which is also their tab order.
struct OptionRow {
    QRadioButton* Comp1::Options::*member;
    std::size_t frame;
    const char* name;
    const char* caption;
    TwipsRect place; // within its frame
    bool checked = false;
};

constexpr OptionRow OptionRows[] = {
    {&Comp1::Options::OptPatnINTR,
     0,
     "OptPatnINTR",
     QT_TRANSLATE_NOOP("Comp1", "Interlocking"),
     {120, 240, 1335, 255},
     true},
    {&Comp1::Options::OptPATNCOLM,
     0,
     "OptPATNCOLM",
     QT_TRANSLATE_NOOP("Comp1", "Column"),
     {120, 480, 1095, 255}},
    {&Comp1::Options::OptPalSTD,
     1,
     "OptPalSTD",
     QT_TRANSLATE_NOOP("Comp1", "STD (20Kg)"),
     {120, 240, 1455, 255},
     true},
    {&Comp1::Options::OptPalGKN,
     1,
     "OptPalGKN",
     QT_TRANSLATE_NOOP("Comp1", "GKN (34Kg)"),
     {120, 480, 1455, 255}},
    {&Comp1::Options::OptPALother,
     1,
     "OptPALother",
     QT_TRANSLATE_NOOP("Comp1", "Other Type"),
     {120, 720, 1455, 255}},
    {&Comp1::Options::Option1, 2, "Option1", QT_TRANSLATE_NOOP("Comp1", "Hand"), {120, 240, 1455, 255}},
    {&Comp1::Options::Option2, 2, "Option2", QT_TRANSLATE_NOOP("Comp1", "Machine"), {120, 480, 1455, 255}},
};

constexpr TwipsRect GraphPlace{120, 3360, 3615, 2295};
// A line has no width of its own; one pixel at the design's 15 twips per
// pixel.
constexpr TwipsRect DividerPlace{3840, 120, 15, 5280};

// Text in labels and option captions is drawn in WindowText, in fields and
// frame titles in Text; one call sets whichever the widget uses.
void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

// The window keeps its grey and its black-on-white fields whatever the
// desktop theme.
QPalette ClientPalette(const QPalette& base)
{
    QPalette palette = base;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, ClientGrey);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

void ApplyLook(QLabel& label, Look look)
{
    switch (look) {
    case Look::Plain:
        break;
    case Look::Result:
        label.setFont(WindowFont(LargePoints));
        SetTextColour(label, ResultBlue);
        break;
    case Look::Heading:
        label.setFont(WindowFont(LargePoints));
        break;
    case Look::Shaded:
        SetTextColour(label, ShadedText);
        break;
    }
}

// A caption in the user's language.
QString Translated(const char* caption)
{
    return QCoreApplication::translate("Comp1", caption);
}

QLabel* MakeLabel(QWidget& parent, const LabelRow& row)
{
    QLabel* label = MakeCaption(parent, row.name, Translated(row.caption), row.place);
    ApplyLook(*label, row.look);
    return label;
}

// A corrugated case, drawn in the sixteen standard colours without
// smoothing so it keeps to them.
QIcon CaseIcon()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(QPolygon({QPoint(3, 11), QPoint(11, 4), QPoint(28, 4), QPoint(20, 11)}));
    painter.setBrush(QColor(128, 0, 0));
    painter.drawPolygon(QPolygon({QPoint(20, 11), QPoint(28, 4), QPoint(28, 21), QPoint(20, 28)}));
    painter.setBrush(QColor(128, 128, 0));
    painter.drawRect(3, 11, 17, 17);
    painter.drawLine(7, 8, 24, 8); // where the top flaps meet
    return QIcon(image);
}

} // namespace

Comp1::Comp1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Comp1"));
    setWindowTitle(
        QCoreApplication::translate("Comp1", "0200 Series Compression Estimation - Orlenby 25/2/96"));
    setWindowIcon(CaseIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setPalette(ClientPalette(client->palette()));
    client->setAutoFillBackground(true);
    client->setFont(WindowFont(DefaultPoints));
    client->setFixedSize(TwipsToPixels(ClientArea, client->logicalDpiX(), client->logicalDpiY()).size());
    setCentralWidget(client);
    // The window is as large as its client area plus the menu bar, and the
    // user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    CreateControls(*client);
    SetTabOrder();
    CreateMenus();
    SetAccessibleTexts();
}

void Comp1::CreateControls(QWidget& client)
{
    for (const LabelRow& row : LabelRows) {
        QLabel* label = MakeLabel(client, row);
        if (row.member)
            m_labels.*row.member = label;
    }

    for (const FieldRow& row : FieldRows)
        m_fields.*row.member = MakeControl<QLineEdit>(client, row.name, row.text, row.place);
    SetTextColour(*m_fields.TxtTrip, ShadedFieldText);

    QList<QGroupBox*> frames;
    for (const FrameRow& row : FrameRows)
        frames.append(MakeControl<QGroupBox>(client, row.name, Translated(row.caption), row.place));
    // The handling options inherit the frame's shading.
    SetTextColour(*frames[HandlingFrame], ShadedText);

    for (const OptionRow& row : OptionRows) {
        auto* option = MakeControl<QRadioButton>(*frames[static_cast<qsizetype>(row.frame)], row.name,
                                                 Translated(row.caption), row.place);
        option->setChecked(row.checked);
        m_options.*row.member = option;
    }

    auto* divider = new QFrame(&client);
    divider->setObjectName(QStringLiteral("Line1"));
    divider->setFrameStyle(QFrame::VLine | QFrame::Plain);
    PlaceAtTwips(*divider, DividerPlace);

    m_graph = MakeBarChart(&client);
    m_graph->setObjectName(QStringLiteral("Graph1"));
    PlaceAtTwips(*m_graph, GraphPlace);
}

void Comp1::SetTabOrder()
{
    QList<QWidget*> chain;
    for (QLineEdit* Fields::*member : FieldTabOrder)
        chain.append(m_fields.*member);
    for (const OptionRow& row : OptionRows)
        chain.append(m_options.*row.member);
    for (qsizetype index = 1; index < chain.size(); ++index)
        setTabOrder(chain[index - 1], chain[index]);
}

} // namespace vantrel
