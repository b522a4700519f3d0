#pragma once

#include <QDialog>

class QPushButton;

namespace vantrel {

// The second about window: what the program is for and how to use it.
class about2 : public QDialog {
    Q_OBJECT

public:
    explicit about2(QWidget& owner);

    QPushButton& Command1() const { return *m_close; }

    void Form_Load();
    void Command1_Click();

private:
    QPushButton* m_close = nullptr;
};

} // namespace vantrel
