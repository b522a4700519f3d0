#include "platform/qt/QtFileChooser.h"

#include "platform/qt/QtText.h"
#include "platform/qt/UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vantrel {
namespace {

const QString FolderKey = QStringLiteral("cases/folder");

QString LastFolder()
{
    return UserSettings().value(FolderKey, QDir::homePath()).toString();
}

std::optional<std::string> Chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = dialog.selectedFiles().front();
    UserSettings().setValue(FolderKey, QFileInfo(file).absolutePath());
    return file.toStdString();
}

void SetUp(QFileDialog& dialog)
{
    dialog.setNameFilters({QCoreApplication::translate("QtFileChooser", "Vantrel cases (*.vantrel.csv)"),
                           QCoreApplication::translate("QtFileChooser", "Case lists (*.csv)"),
                           QCoreApplication::translate("QtFileChooser", "All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("vantrel.csv"));
}

} // namespace

std::optional<std::string> QtFileChooser::ChooseCaseToOpen()
{
    QFileDialog dialog(m_parent, QCoreApplication::translate("QtFileChooser", "Open Case"), LastFolder());
    SetUp(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog);
}

std::optional<std::string> QtFileChooser::ChooseCaseToSave(const std::string& proposedName)
{
    QFileDialog dialog(m_parent, QCoreApplication::translate("QtFileChooser", "Save Case As"), LastFolder());
    SetUp(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(ToQString(proposedName));
    return Chosen(dialog);
}

} // namespace vantrel
