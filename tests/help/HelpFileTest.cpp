#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The help file as the build made it, read through Qt Help.
class BuiltHelpFile : public ::testing::Test {
protected:
    QTemporaryDir collection;
    QHelpEngineCore engine{collection.filePath(QStringLiteral("check.qhc"))};

    void SetUp() override
    {
        engine.setReadOnly(false);
        ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
        ASSERT_TRUE(engine.registerDocumentation(QStringLiteral(BUILT_HELP_FILE)))
            << engine.error().toStdString();
    }

    QString Page(const QUrl& url) const { return QString::fromUtf8(engine.fileData(url)); }
};

TEST_F(BuiltHelpFile, HoldsEveryTopicNumberWithATitleAndText)
{
    for (int topic = 1000; topic <= 1013; ++topic) {
        SCOPED_TRACE(topic);
        const QList<QHelpLink> links = engine.documentsForIdentifier(QString::number(topic));
        ASSERT_EQ(links.size(), 1);
        EXPECT_FALSE(links.front().title.isEmpty());
        const QString page = Page(links.front().url);
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(page);
        ASSERT_TRUE(title.hasMatch());
        EXPECT_TRUE(page.contains(QStringLiteral("<h1>") + title.captured(1) + QStringLiteral("</h1>")));
        QString text = page;
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        EXPECT_GT(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size(), 150)
            << "a topic worth reading";
    }
    EXPECT_EQ(engine.documentsForIdentifier(QStringLiteral("1001")).front().title,
              QStringLiteral("Contents"));
    EXPECT_EQ(engine.documentsForIdentifier(QStringLiteral("1008")).front().title,
              QStringLiteral("Materials"));
    EXPECT_EQ(engine.documentsForIdentifier(QStringLiteral("1009")).front().title,
              QStringLiteral("Pallet Layout"));
}

TEST_F(BuiltHelpFile, EveryLinkLeadsToATopicAndItsPlace)
{
    const QString space = QStringLiteral("org.vantrel.help");
    const QList<QUrl> files = engine.files(space, QString(), QStringLiteral("html"));
    ASSERT_EQ(files.size(), 14);
    const QSet<QUrl> known(files.begin(), files.end());
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int links = 0;
    for (const QUrl& file : files) {
        const QString page = Page(file);
        for (auto match = href.globalMatch(page); match.hasNext();) {
            const QUrl target = file.resolved(QUrl(match.next().captured(1)));
            SCOPED_TRACE(file.toString().toStdString() + " -> " + target.toString().toStdString());
            ++links;
            EXPECT_EQ(target.scheme(), QStringLiteral("qthelp")) << "no link leaves the help file";
            QUrl withoutPlace = target;
            withoutPlace.setFragment(QString());
            ASSERT_TRUE(known.contains(withoutPlace));
            if (target.hasFragment()) {
                const QString anchor = target.fragment();
                const QString targetPage = Page(withoutPlace);
                EXPECT_TRUE(targetPage.contains(QStringLiteral("name=\"") + anchor + QLatin1Char('"')) ||
                            targetPage.contains(QStringLiteral("id=\"") + anchor + QLatin1Char('"')));
            }
        }
    }
    EXPECT_GT(links, 9);
}

} // namespace
} // namespace vantrel
