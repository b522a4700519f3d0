#include "platform/qt/KeptPrintOut.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace vantrel {
namespace {

constexpr int MaxNumberedNames = 1000;

QStringList Folders()
{
    QStringList folders;
    for (const auto location :
         {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation, QStandardPaths::TempLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

// Opening with NewOnly fails when the name is taken, so two print-outs
// kept in the same second get numbered names instead of one replacing
// the other.
std::optional<QString> WriteNewFile(const QDir& folder, const QString& stem, const QByteArray& pdf)
{
    for (int number = 1; number <= MaxNumberedNames; ++number) {
        const QString name =
            number == 1 ? stem + QStringLiteral(".pdf") : stem + QStringLiteral(" (%1).pdf").arg(number);
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return std::nullopt;
        }
        if (file.write(pdf) == pdf.size() && file.flush()) {
            file.close();
            return file.fileName();
        }
        file.remove();
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> KeepPrintOut(const QByteArray& pdf, const QDateTime& now)
{
    const QString stem =
        QStringLiteral("Vantrel print-out ") + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    for (const QString& path : Folders()) {
        QDir folder(path);
        if (!folder.mkpath(QStringLiteral(".")))
            continue;
        if (const std::optional<QString> kept = WriteNewFile(folder, stem, pdf))
            return kept;
    }
    return std::nullopt;
}

} // namespace vantrel
