#include "batch/CaseList.h"

#include "batch/LayerCache.h"
#include "batch/ResultColumns.h"
#include "board/Catalogue.h"
#include "caselist/CaseBuilding.h"
#include "caselist/CsvWriter.h"

#include <tbb/concurrent_queue.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel::batch {
namespace {

// Rows travel in batches, so that a list of cheap rows does not wait on
// the queue and the pipeline row by row; each batch's rows are worked out
// side by side, so that a batch of slow ones does not wait on one job.
// Batches in flight for each job: enough to keep every job busy while the
// reader and the writer take their turns, few enough that a list of any
// length runs in the memory of a short one.
constexpr std::size_t RowsABatch = 16;
constexpr int BatchesInFlightPerJob = 2;

void WriteFields(CsvWriter& writer, std::span<const std::string> fields)
{
    for (const std::string& field : fields)
        writer.Field(field);
}

// A row read, on its way to being written: its fields and case, then its
// output line and the cases of its layer as the CSV they are written as.
struct RowWork {
    std::vector<std::string> fields;
    CaseInput input;
    std::size_t line = 0;
    std::string output;
    std::string layout;
};

// Each case of the row's layer, from the pallet's corner.
void WriteLayout(CsvWriter& writer, std::size_t line, const PalletLoad& load)
{
    for (const CasePlacement& placement : load.layer.cases) {
        writer.Field(std::to_string(line));
        writer.Field(std::to_string(load.PalletX(placement)));
        writer.Field(std::to_string(load.PalletY(placement)));
        writer.Field(std::to_string(load.layer.LengthAlongX(placement)));
        writer.Field(std::to_string(load.layer.LengthAlongY(placement)));
        writer.EndRecord();
    }
}

// The row's output line, and its layer's cases when they are asked for.
void WorkOut(RowWork& row, const CsvDialect& dialect, bool layouts, LayerCache& layers,
             const Catalogue& catalogue)
{
    const CaseData data = BuildCase(row.input, catalogue);
    const std::shared_ptr<const LayerPattern> layer =
        layers.Layer(CaseFootprint(data, catalogue), row.input.palletSize, row.input.overhang);
    const PalletLoad load = CalcPalletLoad(data, row.input.palletSize, row.input.overhang, *layer, catalogue);
    // A line of its own: the separator line, where the dialect has one,
    // heads the whole output, not each row.
    CsvDialect line = dialect;
    line.separatorLine = false;
    std::ostringstream text;
    CsvWriter writer(text, line);
    WriteFields(writer, row.fields);
    const CaseResult result = ResultOf(data, catalogue, row.input.board.has_value());
    WriteResultFields(writer, result);
    WriteLoadFields(writer, load);
    WriteReachFields(writer, ReachOf(data, row.input.safetyFactor.value_or(data.SafetyFactor),
                                     {row.input.method, row.input.overhang}, catalogue));
    const bool hasBoard = !result.grade.empty();
    WriteBoardFields(writer, data, hasBoard, catalogue);
    if (catalogue.prices)
        WritePriceFields(writer, data, hasBoard, catalogue);
    writer.EndRecord();
    row.output = std::move(text).str();
    if (layouts) {
        std::ostringstream cases;
        CsvWriter layoutWriter(cases, line);
        WriteLayout(layoutWriter, row.line, load);
        row.layout = std::move(cases).str();
    }
}

} // namespace

RunOutcome RunCaseList(std::istream& in, std::ostream& out, RunReport& report, const ListOptions& options)
{
    const Catalogue& catalogue = *options.catalogue;
    const int jobs = std::max(options.jobs, 1);
    const tbb::global_control parallelism(tbb::global_control::max_allowed_parallelism,
                                          static_cast<std::size_t>(jobs));
    std::optional<CsvWriter> writer;
    std::optional<CsvWriter> layouts;
    CsvDialect dialect = CommaDialect;
    LayerCache layers;
    // The batches read and not yet taken up; none marks the list's end.
    using Batch = std::vector<RowWork>;
    tbb::concurrent_bounded_queue<std::unique_ptr<Batch>> read;
    read.set_capacity(std::ptrdiff_t{jobs} * BatchesInFlightPerJob);
    auto reading = std::make_unique<Batch>();
    std::atomic<bool> outputFailed = false;

    const CaseRowHandlers handlers{
        .onHeader =
            [&](std::span<const std::string> header, const CsvDialect& listDialect) {
                dialect = listDialect;
                writer.emplace(out, listDialect);
                WriteFields(*writer, header);
                for (std::string_view name : ResultColumnNames)
                    writer->Field(name);
                if (catalogue.prices)
                    for (std::string_view name : PriceColumnNames)
                        writer->Field(name);
                writer->EndRecord();
                if (options.layouts) {
                    layouts.emplace(*options.layouts, listDialect);
                    for (const char* name : {"line", "x_mm", "y_mm", "length_mm", "width_mm"})
                        layouts->Field(name);
                    layouts->EndRecord();
                }
            },
        .onCase =
            [&](const CaseRow& row) {
                // No use reading on once an output has failed.
                if (outputFailed)
                    return false;
                reading->push_back({{row.fields.begin(), row.fields.end()}, row.input, row.line, {}, {}});
                if (reading->size() == RowsABatch)
                    read.push(std::exchange(reading, std::make_unique<Batch>()));
                return true;
            },
    };
    RunOutcome outcome = RunOutcome::NotRun;
    std::thread reader([&] {
        outcome = ReadCaseRows(in, report, handlers, options.format, std::numeric_limits<std::size_t>::max(),
                               catalogue);
        if (!reading->empty())
            read.push(std::move(reading));
        read.push(nullptr);
    });

    tbb::parallel_pipeline(
        static_cast<std::size_t>(jobs) * BatchesInFlightPerJob,
        tbb::make_filter<void, Batch*>(tbb::filter_mode::serial_in_order,
                                       [&](tbb::flow_control& control) -> Batch* {
                                           std::unique_ptr<Batch> batch;
                                           read.pop(batch);
                                           if (!batch)
                                               control.stop();
                                           return batch.release();
                                       }) &
            tbb::make_filter<Batch*, Batch*>(
                tbb::filter_mode::parallel,
                [&](Batch* batch) {
                    if (batch && !outputFailed)
                        tbb::parallel_for(std::size_t{0}, batch->size(), [&](std::size_t i) {
                            WorkOut((*batch)[i], dialect, options.layouts != nullptr, layers, catalogue);
                        });
                    return batch;
                }) &
            tbb::make_filter<Batch*, void>(tbb::filter_mode::serial_in_order, [&](Batch* batch) {
                const std::unique_ptr<Batch> done(batch);
                if (!done || outputFailed)
                    return;
                for (const RowWork& row : *done) {
                    out << row.output;
                    if (options.layouts)
                        *options.layouts << row.layout;
                }
                if (!out.good() || (options.layouts && !options.layouts->good()))
                    outputFailed = true;
            }));
    reader.join();
    const bool written = out.flush() && (!options.layouts || options.layouts->flush());
    return written && !outputFailed ? outcome : RunOutcome::NotRun;
}

} // namespace vantrel::batch
