#include "ui/CaseFileAccess.h"

#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WholeFile.h"
#include "text/Translation.h"

#include <QFile>

namespace vantrel {
namespace {

// Each line of the reason is a line of the message.
std::string MessageLines(std::string text)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\r\n");
    return text;
}

void SayNotOpened(Dialogs& dialogs, const std::string& path, const std::string& reason)
{
    dialogs.ShowMessage(WithArgs(Tr("CaseFileAccess", "The case cannot be opened from %1:\r\n\r\n%2"),
                                 {path, MessageLines(reason)}),
                        MessageStyle::OkExclamation, Tr("CaseFileAccess", "Open Case"));
}

// A numbered menu of the rows, answered as every menu of the program is:
// the number exactly; nothing chooses none, anything else asks again.
std::optional<std::size_t> ChooseRow(Dialogs& dialogs, const CaseListReading& list)
{
    const std::string count = std::to_string(list.cases.size());
    std::string menu = list.moreAt
                           ? WithArgs(Tr("CaseFileAccess", "The file is a list of more than %1 cases. Type "
                                                           "the number of the one to open, of the first %1:"),
                                      {count})
                           : WithArgs(Tr("CaseFileAccess", "The file is a list of %1 cases. Type the number "
                                                           "of the one to open:"),
                                      {count});
    for (std::size_t index = 0; index < list.cases.size(); ++index)
        menu += "\r\n" + std::to_string(index + 1) + "  " + ListCaseLabel(list.cases[index]);
    for (;;) {
        const std::string answer = dialogs.PromptText(menu, Tr("CaseFileAccess", "Open Case"), "");
        if (answer.empty())
            return std::nullopt;
        for (std::size_t index = 0; index < list.cases.size(); ++index)
            if (answer == std::to_string(index + 1))
                return index;
    }
}

} // namespace

std::optional<OpenedCase> OpenCaseFile(const std::string& path, Dialogs& dialogs, const Catalogue& catalogue)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        SayNotOpened(dialogs, path, file.errorString().toStdString());
        return std::nullopt;
    }
    // One byte past the largest case tells a larger file.
    const QByteArray bytes = file.read(qint64(LargestCaseFile) + 1);
    if (file.error() != QFileDevice::NoError) {
        SayNotOpened(dialogs, path, file.errorString().toStdString());
        return std::nullopt;
    }
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    CaseListReading list = ReadCaseListText(text, MostRowsOffered, catalogue);
    // A file of one row is a case file, held to every rule of one; a list's
    // rows that read well are offered, the others left out.
    if (!list.readWhole || list.rows <= 1 || list.cases.empty()) {
        CaseFileReading reading = ReadCaseText(text, catalogue);
        if (!reading.saved) {
            SayNotOpened(dialogs, path, reading.problem);
            return std::nullopt;
        }
        return OpenedCase{std::move(*reading.saved), true};
    }
    const std::optional<std::size_t> chosen = ChooseRow(dialogs, list);
    if (!chosen)
        return std::nullopt;
    return OpenedCase{std::move(list.cases[*chosen].saved), false};
}

bool SaveCaseFile(const std::string& path, const std::string& text, Dialogs& dialogs)
{
    const std::optional<std::string> problem = ReplaceFile(path, text);
    if (problem)
        dialogs.ShowMessage(
            WithArgs(Tr("CaseFileAccess", "The case was not saved in %1:\r\n\r\n%2"), {path, *problem}),
            MessageStyle::OkExclamation, Tr("Comp1", "Save Case As"));
    return !problem;
}

} // namespace vantrel
