#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/InterfaceLanguage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolBar>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

const std::string HelpFile = BUILT_HELP_FILE;

QAction* ToolBarAction(HelpWindow& window, const char* text)
{
    for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("Navigation"))->actions())
        if (action->text() == QString::fromUtf8(text))
            return action;
    return nullptr;
}

TEST(QtHelpViewer, OpensOneWindowOfItsOwnAtTheTopicAskedFor)
{
    QtHelpViewer viewer({"/opt/vantrel/bin/vantrel.hlp"});
    viewer.ShowTopic(HelpFile, 1008);
    HelpWindow* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << "closing the viewer does not end the program";
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Materials"));
    // Wholly on the screen, however small it is.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();

    viewer.ShowTopic(HelpFile, 1000);
    EXPECT_EQ(viewer.window(), window);
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Compression Estimation"));

    QAction* back = ToolBarAction(*window, "Back");
    QAction* forward = ToolBarAction(*window, "Forward");
    ASSERT_TRUE(back && forward);
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Materials"));
    forward->trigger();
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Compression Estimation"));
    ToolBarAction(*window, "Contents")->trigger();
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Contents"));
}

TEST(QtHelpViewer, FollowsLinksBetweenTopics)
{
    QtHelpViewer viewer({});
    viewer.ShowTopic(HelpFile, 1001);
    QTextBrowser& browser = viewer.window()->browser();
    const QUrl materials = browser.source().resolved(QUrl(QStringLiteral("1008.html")));
    browser.setSource(materials);
    EXPECT_EQ(browser.documentTitle(), QStringLiteral("Materials"));
    EXPECT_FALSE(browser.toPlainText().isEmpty());
}

// A help file found through a relative entry of PATH, "build" say, is
// named relative to the working folder.
TEST(QtHelpViewer, OpensAHelpFileNamedRelativeToTheWorkingFolder)
{
    const QString relative = QDir::current().relativeFilePath(QString::fromStdString(HelpFile));
    ASSERT_FALSE(QDir::isAbsolutePath(relative));
    QtHelpViewer viewer({});
    viewer.ShowTopic(relative.toStdString(), 1008);
    EXPECT_EQ(viewer.window()->browser().documentTitle(), QStringLiteral("Materials"));
    EXPECT_FALSE(viewer.window()->browser().toPlainText().isEmpty());
}

TEST(QtHelpViewer, SearchesTheTopics)
{
    QtHelpViewer viewer({});
    viewer.ShowTopic(HelpFile, 1001);
    QHelpSearchEngine* search = viewer.window()->engine()->searchEngine();
    // The index is made on the event loop's next turns, so the spy sees it end.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    ASSERT_TRUE(indexed.wait(10000));
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("McKee"));
    ASSERT_TRUE(searched.wait(10000));
    EXPECT_GT(search->searchResultCount(), 0);
}

// A German user reads the German help in a German window, and searches it
// with German words.
TEST(QtHelpViewer, InGermanShowsTheGermanHelpInAGermanWindow)
{
    const InstalledLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.Loaded());
    const std::string helpFile = QFileInfo(QString::fromStdString(HelpFile))
                                     .dir()
                                     .filePath(QStringLiteral("vantrel_de.hlp"))
                                     .toStdString();
    QtHelpViewer viewer({});
    viewer.ShowTopic(helpFile, 1008);
    HelpWindow* window = viewer.window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrel-Hilfe"));
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Werkstoffe"));
    ASSERT_NE(ToolBarAction(*window, "Zurück"), nullptr);
    ToolBarAction(*window, "Inhalt")->trigger();
    EXPECT_EQ(window->browser().documentTitle(), QStringLiteral("Inhalt"));

    QHelpSearchEngine* search = window->engine()->searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    ASSERT_TRUE(indexed.wait(10000));
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("Überstand"));
    ASSERT_TRUE(searched.wait(10000));
    EXPECT_GT(search->searchResultCount(), 0);
}

TEST(QtHelpViewer, WithoutAHelpFileSaysSoAndWhereItLooked)
{
    QtHelpViewer viewer({"/opt/vantrel/bin/vantrel.hlp", "/usr/bin/vantrel.hlp"});
    viewer.ShowTopic("", 1001);
    ASSERT_NE(viewer.window(), nullptr);
    const QString page = viewer.window()->browser().toPlainText();
    EXPECT_TRUE(page.contains(QStringLiteral("Vantrel found no help file")));
    EXPECT_TRUE(page.contains(QStringLiteral("/opt/vantrel/bin/vantrel.hlp")));
    EXPECT_TRUE(page.contains(QStringLiteral("/usr/bin/vantrel.hlp")));
}

} // namespace
} // namespace vantrel
