#include "batch/CaseList.h"

#include "batch/LayerCache.h"
#include "batch/ResultColumns.h"
#include "board/Catalogue.h"
#include "caselist/CaseBuilding.h"
#include "caselist/CsvWriter.h"

#include <limits>
#include <optional>

namespace vantrel::batch {
namespace {

void WriteFields(CsvWriter& writer, std::span<const std::string> fields)
{
    for (const std::string& field : fields)
        writer.Field(field);
}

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

} // namespace

RunOutcome RunCaseList(std::istream& in, std::ostream& out, RunReport& report, const ListOptions& options)
{
    std::optional<CsvWriter> writer;
    std::optional<CsvWriter> layouts;
    LayerCache layers;
    const CaseRowHandlers handlers{
        .onHeader =
            [&](std::span<const std::string> header, const CsvDialect& listDialect) {
                writer.emplace(out, listDialect);
                WriteFields(*writer, header);
                for (std::string_view name : ResultColumnNames)
                    writer->Field(name);
                if (options.catalogue->prices)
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
                const Catalogue& catalogue = *options.catalogue;
                const CaseData data = BuildCase(row.input, catalogue);
                const PalletLoad load = CalcPalletLoad(
                    data, row.input.palletSize, row.input.overhang,
                    layers.Layer(CaseFootprint(data, catalogue), row.input.palletSize, row.input.overhang),
                    catalogue);
                WriteFields(*writer, row.fields);
                const CaseResult result = ResultOf(data, catalogue, row.input.board.has_value());
                WriteResultFields(*writer, result);
                WriteLoadFields(*writer, load);
                WriteReachFields(*writer, ReachOf(data, row.input.safetyFactor.value_or(data.SafetyFactor),
                                                  {row.input.method, row.input.overhang}, catalogue));
                const bool hasBoard = !result.grade.empty();
                WriteBoardFields(*writer, data, hasBoard, catalogue);
                if (catalogue.prices)
                    WritePriceFields(*writer, data, hasBoard, catalogue);
                writer->EndRecord();
                if (layouts)
                    WriteLayout(*layouts, row.line, load);
                // No use working on once an output has failed.
                return out.good() && (!options.layouts || options.layouts->good());
            },
    };
    const RunOutcome outcome = ReadCaseRows(in, report, handlers, options.format,
                                            std::numeric_limits<std::size_t>::max(), *options.catalogue);
    const bool written = out.flush() && (!options.layouts || options.layouts->flush());
    return written ? outcome : RunOutcome::NotRun;
}

} // namespace vantrel::batch
