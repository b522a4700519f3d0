#include "help/HelpFileSearch.h"

#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using Paths = std::vector<std::string>;

// A system whose program folder holds no help file.
test::FakeSystem WithoutHelp(std::optional<std::string> path)
{
    test::FakeSystem system;
    system.files.clear();
    if (path)
        system.environment["PATH"] = *path;
    return system;
}

TEST(FindHelpFile, TakesTheProgramFolderFirstAndReadsNoPath)
{
    test::FakeSystem system = WithoutHelp("/usr/bin");
    system.files = {"/opt/vantrel/bin/vantrel.hlp", "/usr/bin/vantrel.hlp"};
    SessionTexts texts;
    EXPECT_TRUE(FindHelpFile(system, texts));
    EXPECT_EQ(texts.HelpFilePath, "/opt/vantrel/bin/vantrel.hlp");
    EXPECT_EQ(system.tested, Paths{"/opt/vantrel/bin/vantrel.hlp"});
}

TEST(FindHelpFile, AProgramInTheRootFolderGetsNoDoubledSlash)
{
    test::FakeSystem system = WithoutHelp(std::nullopt);
    system.programFolder = "/";
    system.files = {"/vantrel.hlp"};
    SessionTexts texts;
    EXPECT_TRUE(FindHelpFile(system, texts));
    EXPECT_EQ(texts.HelpFilePath, "/vantrel.hlp");
}

struct PathCase {
    const char* name;
    std::optional<std::string> path;
    Paths tested; // after the program folder, up to the data folder
};

class HelpPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(HelpPath, TestsEachFolderInOrder)
{
    const test::FakeSystem system = WithoutHelp(GetParam().path);
    Paths expected = {"/opt/vantrel/bin/vantrel.hlp"};
    expected.insert(expected.end(), GetParam().tested.begin(), GetParam().tested.end());
    expected.push_back("/opt/vantrel/share/vantrel/vantrel.hlp");
    EXPECT_EQ(HelpFileCandidates(system), expected);

    SessionTexts texts;
    EXPECT_FALSE(FindHelpFile(system, texts));
    EXPECT_EQ(texts.HelpFilePath, "");
    EXPECT_EQ(system.tested, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HelpPath,
    ::testing::Values(PathCase{"NotSet", std::nullopt, {}}, PathCase{"Empty", "", {}},
                      PathCase{"LeftToRight",
                               "/usr/local/bin:/usr/bin",
                               {"/usr/local/bin/vantrel.hlp", "/usr/bin/vantrel.hlp"}},
                      PathCase{"TrailingSeparatorAddsNothing",
                               "/usr/local/bin:/usr/bin:",
                               {"/usr/local/bin/vantrel.hlp", "/usr/bin/vantrel.hlp"}},
                      PathCase{"EmptyEntryIsTheCurrentFolder",
                               "/usr/bin::/bin",
                               {"/usr/bin/vantrel.hlp", "/home/user/vantrel.hlp", "/bin/vantrel.hlp"}},
                      PathCase{"LeadingEmptyEntry", ":/bin", {"/home/user/vantrel.hlp", "/bin/vantrel.hlp"}},
                      PathCase{"FolderEndingInASlash", "/opt/tools/", {"/opt/tools/vantrel.hlp"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FindHelpFile, StopsAtTheFirstFolderThatHoldsTheFile)
{
    test::FakeSystem system = WithoutHelp("/usr/local/bin:/usr/bin:/bin");
    // An unreadable folder tests as holding nothing and is passed over.
    system.files = {"/usr/bin/vantrel.hlp", "/bin/vantrel.hlp"};
    SessionTexts texts;
    EXPECT_TRUE(FindHelpFile(system, texts));
    EXPECT_EQ(texts.HelpFilePath, "/usr/bin/vantrel.hlp");
    EXPECT_EQ(system.tested.back(), "/usr/bin/vantrel.hlp");
}

TEST(FindHelpFile, AnInstalledProgramFindsItsData)
{
    test::FakeSystem system = WithoutHelp("/usr/bin");
    system.files = {"/opt/vantrel/share/vantrel/vantrel.hlp"};
    SessionTexts texts;
    EXPECT_TRUE(FindHelpFile(system, texts));
    EXPECT_EQ(texts.HelpFilePath, "/opt/vantrel/share/vantrel/vantrel.hlp");
}

TEST(FindHelpFile, LooksForTheHelpInTheInterfaceLanguageEverywhereBeforeTheEnglish)
{
    test::FakeSystem system = WithoutHelp("/usr/bin");
    system.language = "de";
    EXPECT_EQ(HelpFileCandidates(system),
              (Paths{"/opt/vantrel/bin/vantrel_de.hlp", "/usr/bin/vantrel_de.hlp",
                     "/opt/vantrel/share/vantrel/vantrel_de.hlp", "/opt/vantrel/bin/vantrel.hlp",
                     "/usr/bin/vantrel.hlp", "/opt/vantrel/share/vantrel/vantrel.hlp"}));

    const std::set<std::string> english = {"/opt/vantrel/bin/vantrel.hlp"};
    for (const auto& [files, found] :
         {std::pair{english, "/opt/vantrel/bin/vantrel.hlp"},
          std::pair{std::set<std::string>{"/opt/vantrel/bin/vantrel.hlp",
                                          "/opt/vantrel/share/vantrel/vantrel_de.hlp"},
                    "/opt/vantrel/share/vantrel/vantrel_de.hlp"}}) {
        system.files = files;
        SessionTexts texts;
        EXPECT_TRUE(FindHelpFile(system, texts));
        EXPECT_EQ(texts.HelpFilePath, found);
    }
}

TEST(ShowHelpMissing, WarnsWithItsOwnTitleAndLineBreaks)
{
    test::ScriptedDialogs dialogs;
    ShowHelpMissing(dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].style, MessageStyle::OkExclamation);
    EXPECT_EQ(dialogs.messages[0].title, "Sorry More Vantrel help not available");
    EXPECT_EQ(dialogs.messages[0].text,
              "Vantrel.HLP not found in your path.\n\r\n\rWindows searches your PATH "
              "environment variable for help files, so you need to copy Vantrel.HLP to a "
              "directory included in your PATH if you wish to obtain help while running "
              "Vantrel.");
}

} // namespace
} // namespace vantrel
