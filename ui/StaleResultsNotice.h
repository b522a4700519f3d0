#pragma once

#include <QLabel>
#include <QPointer>

namespace vantrel {

class Comp1;

// A notice in the main window's results column while the results shown no
// longer follow the entries. It is made the first time they do not and
// shown only while they do not, so a window whose results are current is as
// it always was.
class StaleResultsNotice {
public:
    explicit StaleResultsNotice(Comp1& window) : m_window(window) {}

    void Show(bool stale);

private:
    Comp1& m_window;
    QPointer<QLabel> m_notice;
};

} // namespace vantrel
