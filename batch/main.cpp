// vantrel-batch: the recommended grade of every case of a CSV list, or the
// what-if matrix of every case. Options only; the work is in vantrel_batch.

#include "batch/CaseList.h"
#include "batch/MatrixList.h"
#include "batch/MatrixPicture.h"
#include "batch/OutputFile.h"
#include "batch/ProgressBar.h"
#include "batch/UsableCores.h"
#include "batch/WhatIfMatrix.h"
#include "caselist/CsvDialect.h"
#include "catalogue/CatalogueSearch.h"
#include "platform/qt/InterfaceLanguage.h"
#include "text/Translation.h"

#include <CLI/CLI.hpp>
#include <QLocale>

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

using namespace vantrel;
using namespace vantrel::batch;

int Fail(const std::string& message)
{
    std::cerr << "vantrel-batch: " << message << "\n";
    return static_cast<int>(RunOutcome::NotRun);
}

// The matrix of every case, and the first case's picture when one is asked
// for: drawn here, on the thread the program started on, as Qt wants.
RunOutcome RunMatrices(std::istream& in, std::ostream& out, RunReport& report, const MatrixOptions& options,
                       std::optional<PictureFormat> picture, std::ostream& pictureOut)
{
    std::optional<WhatIfMatrix> first;
    const RunOutcome outcome = RunMatrixList(in, out, report, options, &first);
    if (!picture || !first || outcome == RunOutcome::NotRun)
        return outcome;
    const std::optional<std::string> bytes = DrawMatrixPicture(*first, *picture);
    if (!bytes) {
        report.Problem("vantrel-batch: " + Tr("BatchTool", "cannot draw the matrix picture"));
        return RunOutcome::NotRun;
    }
    pictureOut << *bytes;
    return outcome;
}

// The help's own words in the user's language; CLI11's messages of a
// command line it cannot read stay its own.
void LabelInTheUsersLanguage(CLI::App& app)
{
    const auto formatter = app.get_formatter();
    for (const char* label :
         {TrNoop("BatchTool", "Usage"), TrNoop("BatchTool", "OPTIONS"), TrNoop("BatchTool", "REQUIRED"),
          TrNoop("BatchTool", "Needs"), TrNoop("BatchTool", "Excludes"), TrNoop("BatchTool", "Positionals"),
          TrNoop("BatchTool", "TEXT:FILE")})
        formatter->label(label, Tr("BatchTool", label));
    app.option_defaults()->group(Tr("BatchTool", "Options"));
    app.set_help_flag("-h,--help", Tr("BatchTool", "Print this help message and exit"));
}

// A file written beside the list's results, when its option names one.
struct SideOutput {
    const char* overwriting; // what is said when it would replace the input or the output
    std::string path;
    OutputFile file;
};

// The same file, or the same name of one not made yet.
bool SameFile(const std::string& one, const std::string& other)
{
    std::error_code ignored;
    return one == other || std::filesystem::equivalent(one, other, ignored);
}

} // namespace

int main(int argc, char** argv)
{
    // Blocks of 64 KiB and more straight from the system and back to it, so
    // that each job's heap does not keep the memory of the largest layer
    // search it has run: on many jobs the peak would grow by that much a job.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // The tool speaks the terminal's language: LANGUAGE, else LC_ALL,
    // LC_MESSAGES or LANG.
    const TranslatedCore language(InterfaceLanguage({}, QLocale::system().uiLanguages()));
    CLI::App app{Tr("BatchTool",
                    "Works out the lightest board grade of the ladder that carries each case of a CSV "
                    "list, as the Vantrel window does, or a what-if matrix of each case."),
                 "vantrel-batch"};
    LabelInTheUsersLanguage(app);
    app.footer(Tr("BatchTool", R"(Input columns, named in a header row in any order and case:
  required: length, width, depth (mm), weight (kg), layers
  optional, with the new case's value when empty: name, perimeter (mm; 2 x length
  + 2 x width), pallets (1), days (1), print (%, 0), rh (%, 80), carry (%, 0),
  sf (2), pattern (interlocking|column), pallet (std|gkn|weight in kg),
  flute (B|C|BC|E), liners (outer/inner: K/T3, K/K, T3/T3, MWK/C, ...),
  pallet_size (1200x1000), overhang_mm (0), customer, reference, notes;
  a board chosen by hand: board_flute, board_outer, board_inner,
  board_centre (double wall), board_fluting (175K, 186T3, 115T4, 105FR)
Any other column is carried through. Fields are separated by commas, by
semicolons or by tabs, as an Excel "sep=" first line, the header or
--delimiter says; numbers after semicolons or tabs have decimal commas or
points, as the list's numbers show or --decimal says. A list is UTF-8 or
Windows-1252 text. The output is written the same way, in UTF-8. It repeats every
input column and adds grade, fluting, grade_cfl_kg, required_cfl_kg,
grade_ect, required_ect, safety_factor, strong_enough, cases_per_layer,
layer_bound, cases_per_pallet, load_height_mm and load_kg. A bad row is named
on standard error with its line, column and value, and left out of the
output. An output file replaces the earlier one only when the run is done.

Exit status: 0 every row done, 1 nothing done (usage, file, header, CSV
syntax or output failure), 2 some rows were bad and left out.
)"));

    app.set_version_flag("--version", "vantrel-batch " VANTREL_VERSION,
                         Tr("BatchTool", "Display program version information and exit"));
    std::string inputPath;
    std::string outputPath;
    std::string picturePath;
    ListFormat format;
    std::string layoutsPath;
    std::optional<std::string> cataloguePath;
    std::string writeCataloguePath;
    bool matrix = false;
    bool table = false;
    int jobs = vantrel::batch::UsableCores();
    app.add_option("INPUT.csv", inputPath, Tr("BatchTool", "the case list; standard input when not given"))
        ->check(CLI::ExistingFile);
    app.add_option("-o,--output", outputPath, Tr("BatchTool", "write to FILE instead of standard output"))
        ->option_text(Tr("BatchTool", "FILE"));
    app.add_option_function<std::string>(
           "--delimiter", [&format](const std::string& name) { format.delimiter = SeparatorNamed(name); },
           Tr("BatchTool", "how the list separates its fields: comma, semicolon or tab; found from an Excel "
                           "\"sep=\" line or the header when not given"))
        ->option_text(Tr("BatchTool", "SEPARATOR"))
        ->check([](const std::string& name) {
            return SeparatorNamed(name) ? std::string()
                                        : Tr("BatchTool", "the separator is comma, semicolon or tab");
        });
    app.add_option_function<std::string>(
           "--decimal", [&format](const std::string& name) { format.decimal = DecimalMarkNamed(name); },
           Tr("BatchTool", "how the list writes decimals: point or comma; found from the list's numbers when "
                           "not given (a comma-separated list writes points)"))
        ->option_text(Tr("BatchTool", "MARK"))
        ->check([](const std::string& name) {
            return DecimalMarkNamed(name) ? std::string()
                                          : Tr("BatchTool", "the decimal mark is point or comma");
        });
    CLI::Option* layoutsOption =
        app.add_option("--layouts", layoutsPath,
                       Tr("BatchTool",
                          "also write every row's first layer to FILE: line,x_mm,y_mm,length_mm,width_mm"))
            ->option_text(Tr("BatchTool", "FILE"));
    app.add_option("--catalogue", cataloguePath,
                   Tr("BatchTool", "the board catalogue to work with; else ~/.config/vantrel/catalogue.toml, "
                                   "/etc/vantrel/catalogue.toml or the built-in board data"))
        ->option_text(Tr("BatchTool", "FILE"));
    app.add_option(
           "--write-catalogue", writeCataloguePath,
           Tr("BatchTool",
              "write the built-in board catalogue to FILE, a new file, as a start for your own, and stop"))
        ->option_text(Tr("BatchTool", "FILE"));
    app.add_option("-j,--jobs", jobs,
                   WithArgs(Tr("BatchTool", "work N rows out side by side; the output is the same whatever N "
                                            "is (default: the processors the tool may use, here %1)"),
                            {std::to_string(jobs)}))
        ->option_text("N")
        ->check(CLI::Range(1, 4096));
    CLI::Option* matrixFlag = app.add_flag(
        "--matrix", matrix,
        Tr("BatchTool",
           "a what-if matrix of every case: relative humidity 50 to 95 % down, 1 to 365 days across"));
    app.add_flag("--table", table, Tr("BatchTool", "the matrix as an aligned table instead of CSV"))
        ->needs(matrixFlag);
    matrixFlag->excludes(layoutsOption);
    app.add_option("--picture", picturePath,
                   Tr("BatchTool", "also draw the first case's matrix as a coloured grid, .png or .svg"))
        ->option_text(Tr("BatchTool", "FILE"))
        ->needs(matrixFlag)
        ->check(
            [](const std::string& path) {
                return PictureFormatOf(path) ? std::string()
                                             : Tr("BatchTool", "a picture is a .png or .svg file");
            },
            "PNG or SVG");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : static_cast<int>(RunOutcome::NotRun);
    }

    if (!writeCataloguePath.empty()) {
        if (const std::optional<std::string> problem =
                vantrel::WriteNewCatalogueFile(vantrel::BuiltInCatalogue(), writeCataloguePath))
            return Fail(*problem);
        return 0;
    }
    // Nothing is worked out from a catalogue that cannot be read whole.
    const vantrel::CatalogueReading catalogue =
        vantrel::LoadRunCatalogue({[](const std::string& name) -> std::optional<std::string> {
                                       const char* value = std::getenv(name.c_str());
                                       return value ? std::optional<std::string>(value) : std::nullopt;
                                   },
                                   [](const std::string& path) {
                                       std::error_code error;
                                       return std::filesystem::is_regular_file(path, error);
                                   }},
                                  cataloguePath);
    if (catalogue.problem)
        return Fail(catalogue.problem->Text());
    // A catalogue found rather than named could surprise: the tool says which.
    if (catalogue.catalogue && !cataloguePath)
        std::cerr << "vantrel-batch: "
                  << WithArgs(Tr("BatchTool", "board data from %1"), {catalogue.catalogue->file}) << "\n";
    const vantrel::Catalogue& boardData =
        catalogue.catalogue ? *catalogue.catalogue : vantrel::BuiltInCatalogue();

    std::ios::sync_with_stdio(false);
    std::ifstream inputFile;
    if (!inputPath.empty()) {
        inputFile.open(inputPath, std::ios::binary);
        if (!inputFile)
            return Fail(WithArgs(Tr("BatchTool", "cannot open %1: %2"), {inputPath, std::strerror(errno)}));
    }
    // The results would replace the list they were worked out from.
    if (!inputPath.empty() && !outputPath.empty() && SameFile(inputPath, outputPath))
        return Fail(WithArgs(Tr("BatchTool", "the output %1 is the input itself"), {outputPath}));
    OutputFile output;
    if (outputPath.empty())
        output.OpenStandardOutput();
    else if (const std::optional<std::string> problem = output.Open(outputPath))
        return Fail(*problem);
    // The layouts and the picture are files of their own, opened before the
    // list is read, so that a signal halfway removes all of them.
    SideOutput layouts{
        TrNoop("BatchTool", "the layouts %1 would replace the input or the output"), layoutsPath, {}};
    SideOutput picture{
        TrNoop("BatchTool", "the picture %1 would replace the input or the output"), picturePath, {}};
    for (SideOutput* side : {&layouts, &picture}) {
        if (side->path.empty())
            continue;
        if (SameFile(side->path, inputPath) || SameFile(side->path, outputPath))
            return Fail(WithArgs(Tr("BatchTool", side->overwriting), {side->path}));
        if (const std::optional<std::string> problem = side->file.Open(side->path))
            return Fail(*problem);
    }
    std::istream& in = inputPath.empty() ? std::cin : inputFile;

    std::optional<std::uintmax_t> listBytes;
    if (!inputPath.empty()) {
        std::error_code error;
        if (const std::uintmax_t size = std::filesystem::file_size(inputPath, error); !error)
            listBytes = size;
    }
    ProgressReport report(std::cerr, isatty(STDERR_FILENO) == 1, listBytes);
    const RunOutcome outcome =
        matrix ? RunMatrices(in, output.Stream(), report,
                             {.format = format, .table = table, .catalogue = &boardData, .jobs = jobs},
                             PictureFormatOf(picturePath), picture.file.Stream())
               : RunCaseList(in, output.Stream(), report,
                             {.format = format,
                              .layouts = layoutsPath.empty() ? nullptr : &layouts.file.Stream(),
                              .catalogue = &boardData,
                              .jobs = jobs});
    // A run that did not complete leaves earlier output files as they were;
    // the list's results go in place last, once the files beside them are.
    std::optional<std::string> problem;
    if (outcome == RunOutcome::NotRun) {
        problem = output.Problem();
        for (const SideOutput* side : {&layouts, &picture})
            if (!problem && !side->path.empty())
                problem = side->file.Problem();
    } else {
        for (SideOutput* side : {&layouts, &picture})
            if (!problem && !side->path.empty())
                problem = side->file.Commit();
        if (!problem)
            problem = output.Commit();
    }
    if (!problem)
        return static_cast<int>(outcome);
    report.Problem("vantrel-batch: " + *problem);
    return static_cast<int>(RunOutcome::NotRun);
}
