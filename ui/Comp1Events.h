#pragma once

#include "app/CaseData.h"
#include "input/ConditionFields.h"

#include <QObject>

class QLineEdit;

namespace vantrel {

class Comp1;
class Dialogs;
class ProgramControl;

// The main window's behaviour: every field, option button and menu command
// of Comp1 connected to the input and core functions, and the refresh of
// the results. Handlers only store values, call the core and refresh; the
// arithmetic lives in the core.
class Comp1Events : public QObject {
    Q_OBJECT

public:
    Comp1Events(Comp1& window, CaseData& data, Dialogs& dialogs, ProgramControl& control);

    // Shows the window once the start-up questions are answered: centred,
    // with the first results and chart.
    void Form_Load();

    void ShowResults();
    void mnurecalc_Click();
    void mnugrd_Click();
    void mnuexit_Click();

private:
    void ConnectFields();
    void ConnectOptions();
    void ConnectMenus();
    void FieldChanged(QLineEdit& field, ConditionField id);
    void WriteField(QLineEdit& field, ConditionField id);
    QLineEdit& Field(ConditionField id) const;
    void DrawGraph();

    Comp1& m_window;
    CaseData& m_data;
    Dialogs& m_dialogs;
    ProgramControl& m_control;
};

} // namespace vantrel
