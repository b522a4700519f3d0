#include "batch/RowsInOrder.h"

#include "caselist/FieldText.h"

#include <tbb/concurrent_queue.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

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

} // namespace

std::string_view ListRow::Name() const
{
    return namePosition && *namePosition < fields.size() ? TrimBlanks(fields[*namePosition])
                                                         : std::string_view();
}

RunOutcome RunRowsInOrder(std::istream& in, RunReport& report, const ListFormat& format,
                          const Catalogue& catalogue, int jobs, const RowSteps& steps)
{
    jobs = std::max(jobs, 1);
    const tbb::global_control parallelism(tbb::global_control::max_allowed_parallelism,
                                          static_cast<std::size_t>(jobs));
    // The batches read and not yet taken up; none marks the list's end.
    using Batch = std::vector<ListRow>;
    tbb::concurrent_bounded_queue<std::unique_ptr<Batch>> read;
    read.set_capacity(std::ptrdiff_t{jobs} * BatchesInFlightPerJob);
    auto reading = std::make_unique<Batch>();
    std::size_t rows = 0;
    std::atomic<bool> outputFailed = false;

    const CaseRowHandlers handlers{
        .onHeader = steps.header,
        .onCase =
            [&](const CaseRow& row) {
                // No use reading on once an output has failed.
                if (outputFailed)
                    return false;
                reading->push_back({.fields = {row.fields.begin(), row.fields.end()},
                                    .input = row.input,
                                    .line = row.line,
                                    .index = rows++,
                                    .namePosition = row.layout.PositionOf(InputColumn::Name),
                                    .output = {},
                                    .side = {}});
                if (reading->size() == RowsABatch)
                    read.push(std::exchange(reading, std::make_unique<Batch>()));
                return true;
            },
    };
    RunOutcome outcome = RunOutcome::NotRun;
    std::thread reader([&] {
        outcome =
            ReadCaseRows(in, report, handlers, format, std::numeric_limits<std::size_t>::max(), catalogue);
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
            tbb::make_filter<Batch*, Batch*>(tbb::filter_mode::parallel,
                                             [&](Batch* batch) {
                                                 if (batch && !outputFailed)
                                                     tbb::parallel_for(
                                                         std::size_t{0}, batch->size(),
                                                         [&](std::size_t i) { steps.work((*batch)[i]); });
                                                 return batch;
                                             }) &
            tbb::make_filter<Batch*, void>(tbb::filter_mode::serial_in_order, [&](Batch* batch) {
                const std::unique_ptr<Batch> done(batch);
                if (!done || outputFailed)
                    return;
                for (const ListRow& row : *done)
                    if (!steps.write(row)) {
                        outputFailed = true;
                        return;
                    }
            }));
    reader.join();
    return outputFailed ? RunOutcome::NotRun : outcome;
}

} // namespace vantrel::batch
