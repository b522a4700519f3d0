#include "batch/CaseRows.h"

#include "batch/CsvRecords.h"
#include "batch/FieldText.h"
#include "batch/RowReading.h"

#include <algorithm>
#include <optional>

namespace vantrel::batch {
namespace {

std::string AtLine(std::size_t line, std::string_view problem)
{
    return "line " + std::to_string(line) + ", " + std::string(problem);
}

} // namespace

RunOutcome ReadCaseRows(std::istream& in, RunReport& report, const CaseRowHandlers& handlers,
                        std::size_t rowLimit)
{
    std::optional<ColumnLayout> layout;
    bool headerFailed = false;
    std::size_t rows = 0;
    std::size_t failedRows = 0;

    const auto onRecord = [&](const CsvRecord& record) {
        if (!layout) {
            HeaderReading header = ReadHeader(record.fields);
            for (const std::string& problem : header.problems)
                report.Problem(AtLine(record.line, problem));
            headerFailed = !header.layout;
            if (headerFailed)
                return false;
            layout = std::move(header.layout);
            handlers.onHeader(record.fields);
            return true;
        }
        // A spreadsheet's empty rows come out as bare commas.
        if (std::ranges::all_of(record.fields,
                                [](const std::string& field) { return TrimBlanks(field).empty(); }))
            return true;
        if (++rows % ProgressInterval == 0)
            report.Progress(rows);
        const RowReading row = ReadCaseRow(*layout, record.fields);
        if (!row.input) {
            ++failedRows;
            for (const std::string& problem : row.problems)
                report.Problem(AtLine(record.line, problem));
            return rows < rowLimit;
        }
        return handlers.onCase({record.fields, *layout, *row.input}) && rows < rowLimit;
    };

    const std::optional<CsvReadError> error = ReadCsvRecords(in, onRecord);
    if (rows >= ProgressInterval && rows % ProgressInterval != 0)
        report.Progress(rows); // the count shown last is the whole list's
    if (error) {
        report.Problem(AtLine(error->line, error->message));
        return RunOutcome::NotRun;
    }
    if (headerFailed)
        return RunOutcome::NotRun;
    if (!layout) {
        report.Problem("the input has no header row");
        return RunOutcome::NotRun;
    }
    return failedRows > 0 ? RunOutcome::RowsFailed : RunOutcome::AllRowsDone;
}

} // namespace vantrel::batch
