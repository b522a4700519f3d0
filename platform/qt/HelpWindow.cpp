#include "platform/qt/HelpWindow.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace vantrel {
namespace {

constexpr std::int32_t ContentsTopic = 1001;
constexpr int TopicsWidth = 210;

// A text browser that takes its pages and pictures from the help file.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (m_engine && name.scheme() == QLatin1String("qthelp"))
            return m_engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* m_engine;
};

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

HelpWindow::HelpWindow(const QString& helpFile, const QStringList& searched)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Vantrel Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The viewer lives on its own: closing it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(860, 620);

    const bool opened = OpenHelpFile(helpFile);
    m_browser = new HelpBrowser(opened ? m_engine : nullptr, this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    setCentralWidget(m_browser);
    CreateNavigation();
    if (!opened)
        ShowNotFound(searched);
}

bool HelpWindow::OpenHelpFile(const QString& helpFile)
{
    if (helpFile.isEmpty() || !m_collectionFolder.isValid())
        return false;
    // Qt Help keeps what it knows of its help files in a collection; this
    // one lasts as long as the window.
    m_engine = new QHelpEngine(m_collectionFolder.filePath(QStringLiteral("vantrel.qhc")), this);
    m_engine->setReadOnly(false);
    // The collection keeps the file's place relative to its own folder: a
    // file named relative to the working folder (found through a relative
    // entry of PATH) would be looked for beside the collection.
    if (!m_engine->setupData() || !m_engine->registerDocumentation(QFileInfo(helpFile).absoluteFilePath())) {
        m_problem = m_engine->error();
        delete m_engine;
        m_engine = nullptr;
        return false;
    }
    return true;
}

void HelpWindow::CreateNavigation()
{
    QToolBar* bar = addToolBar(QCoreApplication::translate("HelpWindow", "Navigation"));
    bar->setObjectName(QStringLiteral("Navigation"));
    bar->setMovable(false);
    QAction* back =
        bar->addAction(QCoreApplication::translate("HelpWindow", "Back"), m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QCoreApplication::translate("HelpWindow", "Forward"), m_browser,
                                      &QTextBrowser::forward);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    if (!m_engine)
        return;
    bar->addAction(QCoreApplication::translate("HelpWindow", "Contents"), this,
                   [this] { ShowTopic(ContentsTopic); });

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("HelpNavigation"));
    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    connect(contents, &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl& url) { m_browser->setSource(url); });
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        contents->expandAll();
        MarkInContents(m_browser->source());
    });
    // The contents follow the topic shown, however it was reached.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::MarkInContents);
    tabs->addTab(contents, QCoreApplication::translate("HelpWindow", "Contents"));

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget;
    searchPage->setObjectName(QStringLiteral("HelpSearch"));
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget());
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, m_browser,
            [this](const QUrl& url) { m_browser->setSource(url); });
    // The engine indexes the help file for the search by itself once it is
    // registered; asking again would start over and lose that index.
    tabs->addTab(searchPage, QCoreApplication::translate("HelpWindow", "Search"));

    auto* dock = new QDockWidget(QCoreApplication::translate("HelpWindow", "Topics"), this);
    dock->setObjectName(QStringLiteral("HelpTopics"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(tabs);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    resizeDocks({dock}, {TopicsWidth}, Qt::Horizontal);
}

void HelpWindow::MarkInContents(const QUrl& url)
{
    QHelpContentWidget* contents = m_engine->contentWidget();
    QUrl page = url;
    page.setFragment(QString());
    const QModelIndex item = contents->indexOf(page);
    if (item.isValid())
        contents->setCurrentIndex(item);
}

void HelpWindow::ShowTopic(std::int32_t topic)
{
    if (!m_engine)
        return;
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(QString::number(topic));
    if (links.isEmpty()) {
        m_browser->setHtml(QCoreApplication::translate(
                               "HelpWindow", "<h1>Topic not found</h1><p>The help file has no topic %1.</p>")
                               .arg(topic));
        return;
    }
    m_browser->setSource(links.first().url);
}

void HelpWindow::ShowNotFound(const QStringList& searched)
{
    QString page = QCoreApplication::translate(
        "HelpWindow", "<h1>No help file</h1><p>Vantrel found no help file. It looked for it in these "
                      "places, in this order:</p><ul>");
    for (const QString& place : searched)
        page += QStringLiteral("<li>") + Escaped(place) + QStringLiteral("</li>");
    page += QCoreApplication::translate(
        "HelpWindow", "</ul><p>Copy vantrel.hlp into one of these folders, or install Vantrel again, to "
                      "read its help.</p>");
    if (!m_problem.isEmpty())
        page += QCoreApplication::translate("HelpWindow", "<p>The help file could not be read: %1</p>")
                    .arg(Escaped(m_problem));
    m_browser->setHtml(page);
}

} // namespace vantrel
