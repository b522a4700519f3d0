#pragma once

#include <QDialog>

class QComboBox;

namespace vantrel {

// The language and the number format the program starts in, apart from
// each other, kept in the user's settings: the system's unless chosen
// here. They take effect at the next start, since every window and figure
// is made in them.
class LanguageChoice : public QDialog {
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget& owner);

private:
    void Accept();

    QComboBox* m_language;
    QComboBox* m_numbers;
};

} // namespace vantrel
