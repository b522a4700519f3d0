// Every text the sources mark for translation has a finished translation in
// each language's .ts file: the file as lupdate brings it up to date with
// the sources (in a copy), so a text added to the code and not yet
// translated is found as well as one a translator left unfinished.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The source texts of a .ts file whose translation is missing, empty or
// unfinished; texts lupdate found gone from the sources are passed over.
QStringList Untranslated(const QString& tsFile)
{
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QStringList untranslated;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const bool gone = type == u"vanished" || type == u"obsolete";
            if (!gone && (type == u"unfinished" ||
                          xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty()))
                untranslated << context + QStringLiteral(": ") + source;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return untranslated;
}

TEST(Translations, EveryMarkedTextIsTranslatedInEachLanguage)
{
    const QDir translations(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = translations.entryList({QStringLiteral("vantrel_*.ts")});
    EXPECT_TRUE(files.contains(QStringLiteral("vantrel_de.ts")) &&
                files.contains(QStringLiteral("vantrel_fr.ts")));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString copy = folder.filePath(name);
        ASSERT_TRUE(QFile::copy(translations.filePath(name), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), {QStringLiteral("@" TRANSLATED_SOURCES), QStringLiteral("-ts"),
                                                copy, QStringLiteral("-locations"), QStringLiteral("none"),
                                                QStringLiteral("-tr-function-alias"),
                                                QStringLiteral("translate+=Tr"), QStringLiteral("-silent")});
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        const QStringList untranslated = Untranslated(copy);
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace vantrel
