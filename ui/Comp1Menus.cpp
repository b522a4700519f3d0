#include "ui/Comp1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstddef>

namespace vantrel {

namespace {

enum class State { Enabled, Disabled };

// `owner` is the menu bar for commands chosen straight from it, or a menu.
QAction* AddItem(QWidget& owner, const char* caption, const char* name, State state = State::Enabled)
{
    auto* item = new QAction(QString::fromLatin1(caption), &owner);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(state == State::Enabled);
    owner.addAction(item);
    return item;
}

// The menu and the item that opens it carry the same name.
QMenu& AddMenu(QWidget& owner, const char* caption, const char* name)
{
    auto* menu = new QMenu(QString::fromLatin1(caption), &owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(menu->objectName());
    owner.addAction(menu->menuAction());
    return *menu;
}

void AddSeparator(QMenu& menu, const char* name)
{
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}

constexpr const char* HelpSelections[] = {
    "Contents", "Introduction", "General Details", "How and Why", "Compression Estimation", "Materials",
};

} // namespace

void Comp1::CreateMenus()
{
    QMenuBar& bar = *menuBar();
    Menu& m = m_menu;

    QMenu& file = AddMenu(bar, "&File", "mnufile");
    m.mnuopen = AddItem(file, "Open Case...", "mnuopen");
    m.mnusaveas = AddItem(file, "Save Case As...", "mnusaveas");
    AddSeparator(file, "mnufilebar");
    m.mnuexit = AddItem(file, "E&xit", "mnuexit");

    QMenu& edit = AddMenu(bar, "&Edit", "mnuedit");
    m.mnuWrkp = AddItem(edit, "Working Perm.", "mnuWrkp");
    m.mnuwgt = AddItem(edit, "Case Weight", "mnuwgt");
    m.mnulay = AddItem(edit, "Layers High", "mnulay");
    m.mnupal = AddItem(edit, "Pallets High", "mnupal");
    m.mnutime = AddItem(edit, "Time", "mnutime");
    m.mnuprtcov = AddItem(edit, "Prt Coverage (%)", "mnuprtcov");
    m.mnurh = AddItem(edit, "Rel Humidity (%)", "mnurh");
    m.mnuprod = AddItem(edit, "Wgt on Prod (%)", "mnuprod");
    m.mnutrip = AddItem(edit, "No. Trips", "mnutrip", State::Disabled);
    m.mnusf = AddItem(edit, "Safety Factor", "mnusf");
    AddSeparator(edit, "brke1");
    QMenu& flute = AddMenu(edit, "Flute Type", "mnuflt");
    m.mnub = AddItem(flute, "B", "mnub");
    m.mnuc = AddItem(flute, "C", "mnuc");
    m.mnuBC = AddItem(flute, "BC", "mnuBC");
    m.mnuE = AddItem(flute, "E", "mnuE", State::Disabled);
    m.mnuA = AddItem(flute, "A", "mnuA", State::Disabled);
    m.mnuBA = AddItem(flute, "BA", "mnuBA", State::Disabled);
    QMenu& liners = AddMenu(edit, "Liner Types", "mnuliner");
    m.mnuKT = AddItem(liners, "K/T3", "mnuKT");
    m.mnuKK = AddItem(liners, "K/K", "mnuKK");
    m.mnuTT = AddItem(liners, "T3/T3", "mnuTT");
    m.mnuT2T = AddItem(liners, "T2/T3", "mnuT2T", State::Disabled);

    m.mnurecalc = AddItem(bar, "&RE-CALC", "mnurecalc");

    QMenu& print = AddMenu(bar, "&Print", "mnuprt");
    m.mnudet = AddItem(print, "Hard copy of Details for file", "mnudet");
    m.mnuadd = AddItem(print, "Add Additional Notes to Print-out", "mnuadd");
    AddSeparator(print, "mnuPb1");
    m.mnulet = AddItem(print, "Standard Customer's Letter", "mnulet");
    AddSeparator(print, "mnuPb3");
    m.mnugrph = AddItem(print, "Bar Graph of Grades", "mnugrph");
    m.mnupalsht = AddItem(print, "Palletisation Sheet", "mnupalsht");

    m.mnugrd = AddItem(bar, "&GRADE", "mnugrd");

    QMenu& special = AddMenu(bar, "&Special", "mnuspc");
    m.mnumore = AddItem(special, "Show More Details", "mnumore");
    AddSeparator(special, "mnub2");
    m.mnuSFinfo = AddItem(special, "Flute height Info.", "mnuSFinfo");
    m.mnuScon = AddItem(special, "Conversion Info.", "mnuScon");
    m.mnupallay = AddItem(special, "Show Pallet Layout", "mnupallay");
    m.mnuworksheet = AddItem(special, "Requirement Worksheet", "mnuworksheet");
    m.mnubrdcost = AddItem(special, "Show Board and Cost", "mnubrdcost");

    QMenu& help = AddMenu(bar, "&Help", "mnuhelp");
    m.mnuabout = AddItem(help, "About", "mnuabout");
    m.mnucontain = AddItem(help, "Containers", "mnucontain");
    m.mnuman = AddItem(help, "Carrying Weights", "mnuman");
    m.mnuracks = AddItem(help, "Racking Systems", "mnuracks");
    AddSeparator(help, "mnub1");
    m.mnuHwgt = AddItem(help, "Weight", "mnuHwgt");
    m.mnuHlay = AddItem(help, "No. of Layers in Stack", "mnuHlay");
    m.mnuHpal = AddItem(help, "No. of Pallets in Stack", "mnuHpal");
    m.mnuHtime = AddItem(help, "Time under Load", "mnuHtime");
    m.mnuHprt = AddItem(help, "Print Coverage", "mnuHprt");
    m.mnuHrh = AddItem(help, "Relative Humidity", "mnuHrh");
    m.mnuHwgtP = AddItem(help, "Weight Carry by Prod.", "mnuHwgtP");
    m.mnuHtrip = AddItem(help, "No. of Trips to Destination", "mnuHtrip");
    m.mnuHsf = AddItem(help, "Safety Factor", "mnuHsf");
    m.mnuHpatn = AddItem(help, "Pallet Pattern", "mnuHpatn");
    m.mnuHpalTyp = AddItem(help, "Type of Pallet Used", "mnuHpalTyp");
    m.mnuHhand = AddItem(help, "Type of Handling Used", "mnuHhand");
    m.mnugraph = AddItem(help, "Graph Explained", "mnugraph");
    AddSeparator(help, "mnubk72");
    QMenu& moreHelp = AddMenu(help, "More Help", "mnumorehlp");
    for (std::size_t index = 0; index < m.Menu_HelpSelection.size(); ++index) {
        QAction* item = AddItem(moreHelp, HelpSelections[index], "Menu_HelpSelection");
        item->setData(static_cast<int>(index) + 1);
        m.Menu_HelpSelection[index] = item;
    }
}

} // namespace vantrel
