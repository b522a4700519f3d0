#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

class QAction;
class QHelpEngine;
class QTextBrowser;

namespace vantrel {

// The help viewer's window: the help file's contents on the left, with a
// search over its topics beside them, the topic on the right, and back,
// forward and contents in its tool bar. It reads the help file, a Qt
// compressed help file, through Qt Help; when there is none to read it says
// so and where the program looked.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    HelpWindow(const QString& helpFile, const QStringList& searched);

    // Shows the topic with that context number.
    void ShowTopic(std::int32_t topic);

    QTextBrowser& browser() const { return *m_browser; }
    QHelpEngine* engine() const { return m_engine; }

private:
    bool OpenHelpFile(const QString& helpFile);
    void CreateNavigation();
    void ShowNotFound(const QStringList& searched);
    void MarkInContents(const QUrl& url);

    QTemporaryDir m_collectionFolder;
    QHelpEngine* m_engine = nullptr;
    QTextBrowser* m_browser;
    QString m_problem;
};

} // namespace vantrel
