#include "help/HelpTopics.h"

#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ShowHelpTopic, OpensTheTopicOfEachMoreHelpItem)
{
    test::RecordingHelpViewer viewer;
    for (std::int16_t index = 1; index <= 6; ++index)
        ShowHelpTopic(viewer, "/help/vantrel.hlp", index);
    const std::vector<test::RecordingHelpViewer::Request> expected = {
        {"/help/vantrel.hlp", 1001}, {"/help/vantrel.hlp", 1007}, {"/help/vantrel.hlp", 1004},
        {"/help/vantrel.hlp", 1005}, {"/help/vantrel.hlp", 1000}, {"/help/vantrel.hlp", 1008},
    };
    EXPECT_EQ(viewer.requests, expected);
}

TEST(ShowHelpTopic, DoesNothingForAnyOtherIndex)
{
    test::RecordingHelpViewer viewer;
    for (const std::int16_t index : {std::int16_t{0}, std::int16_t{7}, std::int16_t{-1}, std::int16_t{32767}})
        ShowHelpTopic(viewer, "/help/vantrel.hlp", index);
    EXPECT_TRUE(viewer.requests.empty());
}

TEST(ShowHelpTopic, WithoutAHelpFileStillAsksTheViewer)
{
    test::RecordingHelpViewer viewer;
    ShowHelpTopic(viewer, "", 6);
    EXPECT_EQ(viewer.requests, (std::vector<test::RecordingHelpViewer::Request>{{"", 1008}}));
}

} // namespace
} // namespace vantrel
