#include "BatchSupport.h"
#include "batch/CaseBuilding.h"
#include "batch/CaseList.h"
#include "batch/ResultColumns.h"
#include "batch/RowReading.h"
#include "board/GradeComparison.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <sstream>

namespace vantrel {
namespace {

using namespace batch;
using test::RecordingReport;
using test::RowTexts;

// The output of a list: header and records, read back.
test::Records RunList(const std::string& csv, RunOutcome expected = RunOutcome::AllRowsDone)
{
    std::istringstream in(csv);
    std::ostringstream out;
    RecordingReport report;
    EXPECT_EQ(RunCaseList(in, out, report), expected);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    return test::ReadRecords(out.str());
}

CaseInput ReadRow(const std::string& header, const std::string& line)
{
    const test::Records records = test::ReadRecords(header + "\n" + line + "\n");
    const HeaderReading columns = ReadHeader(records.at(0));
    EXPECT_TRUE(columns.layout);
    RowReading row = ReadCaseRow(*columns.layout, records.at(1));
    EXPECT_TRUE(row.problems.empty()) << row.problems.front();
    return row.input.value_or(CaseInput{});
}

// A result field must read back as exactly the window's 32-bit value, or be
// empty where the window has none.
void ExpectSameFloat(const std::string& text, std::optional<float> window)
{
    if (!window || !std::isfinite(*window)) {
        EXPECT_EQ(text, "");
        return;
    }
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    ASSERT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(*window))
        << text << " against " << *window;
}

TEST(BatchCase, TypicalRunGivesTheWindowsGrades)
{
    const test::Records records = RunList("name,length,width,depth,perimeter,weight,layers,days,pallets\n"
                                          "typical,400,300,250,1400,10,5,30,\n"
                                          "proposed perimeter,400,300,250,,10,5,30,\n"
                                          "two pallets,400,300,250,1400,10,5,30,2\n");
    ASSERT_EQ(records.size(), 4u);
    const std::vector<std::string> typical(records[1].begin() + 9, records[1].end());
    EXPECT_EQ(typical, (std::vector<std::string>{"175K/ 280T3/B", "105FR", "225", "205.19817", "6.3525333",
                                                 "5.783986", "2.193", "yes"}));
    EXPECT_EQ(std::vector<std::string>(records[2].begin() + 9, records[2].end()), typical);
    EXPECT_EQ(records[3][9], "280K/ 115T4/ 280T3/BC");
    EXPECT_EQ(records[3][10], "150FR");
    EXPECT_EQ(records[3][16], "yes");
}

// Each row as texts; the batch must hold the very case the window holds
// after the same answers, fields, options and RE-CALC.
const RowTexts windowRows[] = {
    {"400", "300", "250", "1400", "10", "5", "30"},
    {"400", "300", "250", "", "10", "5", "30"},
    // A proposal of more than 7 digits is rounded by its field text.
    {"1234.567", "89.01234", "250.5", "", "7.25", "6", "45"},
    {"12345678", "1234567", "300", "", "10", "5", "30"},
    {"400", "300", "250", "1450.5", "10", "5", "30", "", "30", "65.5", "25", "1.7"},
    {"300", "400", "200", "", "8", "7", "0.5", "2", "", "", "", "", "column", "gkn", "C"},
    {"500", "350", "300", "", "12", "6", "60", "2", "", "90", "", "2.1", "", "27.5", "BC", "K/K"},
    {"450", "300", "280", "", "9", "5", "14", "3", "", "", "", "", "", "std", "B", "T3/T3"},
    {"400", "300", "250", "", "25", "8", "365", "3", "", "95"}, // nothing on the ladder is enough
    {"400", "300", "250", "", "0", "5", "30"},                  // no load: no grade safety factor
    {"400", "300", "250", "", "10", "5", "30", "", "100", "0", "100"},
    {"400", "300", "250", "", "10", "5", "30", "", "", "100", "", "", "", "0"},
    // Beyond the 32-bit range: held at the largest float, never infinite.
    {"1e30", "1e30", "1e30", "", "1e300", "32767", "1e300", "32767", "", "", "", "1e400"},
    {"0.001", "0.001", "0.001", "1e-30", "1e-30", "2", "1"},
};

TEST(BatchCase, RowsAreTheWindowsCasesBitForBit)
{
    std::string csv = test::RowHeader + "\n";
    for (const RowTexts& row : windowRows)
        csv += row.Line() + "\n";
    const test::Records records = RunList(csv);
    ASSERT_EQ(records.size(), std::size(windowRows) + 1);

    for (std::size_t i = 0; i < std::size(windowRows); ++i) {
        const RowTexts& row = windowRows[i];
        SCOPED_TRACE(row.Line());
        const CaseData window = test::WindowCase(row);
        const CaseData batch = BuildCase(ReadRow(test::RowHeader, row.Line()));
        EXPECT_EQ(batch.WorkingPerimeter, window.WorkingPerimeter);
        EXPECT_EQ(batch.RequiredCfl, window.RequiredCfl);
        EXPECT_EQ(batch.GradeCfl, window.GradeCfl);
        EXPECT_TRUE(batch == window);

        const std::vector<std::string>& fields = records[i + 1];
        const std::size_t results = fields.size() - ResultColumnNames.size();
        EXPECT_EQ(fields[results], GradeDesignation(window).substr(1));
        EXPECT_EQ(fields[results + 1], FlutingDesignation(window).substr(1));
        ExpectSameFloat(fields[results + 2], window.GradeCfl);
        ExpectSameFloat(fields[results + 3], window.RequiredCfl);
        ExpectSameFloat(fields[results + 4], window.BoardEct);
        ExpectSameFloat(fields[results + 5], window.RequiredEct);
        ExpectSameFloat(fields[results + 6], GradeSafetyFactor(window, window.SafetyFactor));
        EXPECT_EQ(fields[results + 7], window.GradeCfl < window.RequiredCfl ? "no" : "yes");
    }
}

TEST(BatchCase, EmptyConditionsAreTheNewCases)
{
    const std::string startUp = "400,300,250,,10,5,30";
    const CaseData onlyRequired =
        BuildCase(ReadRow("length,width,depth,weight,layers,days", "400,300,250,10,5,30"));
    const CaseData emptyFields = BuildCase(ReadRow(test::RowHeader, startUp + ",,,,,,,,,"));
    const CaseData spelledOut =
        BuildCase(ReadRow(test::RowHeader, "400,300,250,1400,10,5,30,1,0,80,0,2,interlocking,std,B,K/T3"));
    const CaseData window = test::WindowCase({"400", "300", "250", "", "10", "5", "30"});
    EXPECT_TRUE(onlyRequired == window);
    EXPECT_TRUE(emptyFields == window);
    EXPECT_TRUE(spelledOut == window);
    EXPECT_EQ(GradeDesignation(window), " 175K/ 280T3/B");
}

TEST(BatchCase, WordsAreReadInAnyCase)
{
    const std::string header = "length,width,depth,weight,layers,pattern,pallet,flute,liners";
    const CaseData lower = BuildCase(ReadRow(header, "400,300,250,10,5,column,gkn,bc,k/k"));
    const CaseData upper = BuildCase(ReadRow(header, "400,300,250,10,5, COLUMN ,GKN,BC,K/K"));
    EXPECT_TRUE(lower == upper);
    EXPECT_EQ(lower.FluteType, "BC");
    EXPECT_EQ(lower.PalletTypeName, "GKN");
    EXPECT_EQ(lower.PatternFactor, 1.1f);
}

} // namespace
} // namespace vantrel
