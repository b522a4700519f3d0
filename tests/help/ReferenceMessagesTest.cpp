#include "help/ReferenceMessages.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel {
namespace {

struct Expected {
    const char* item;
    const char* title;
    const char* text;
};

// The texts as the office has them, line breaks and spellings included.
const Expected Table[] = {
    {"mnucontain", "Containers", "Average I/D height of a International shipping Container = 2400mm"},
    {"mnuman", "Carrying Weights for a Man",
     "The optimum carrying weight for a man is between 5Kg and 25Kg. Below or above this weight damage is "
     "likely "
     "to occur, since the pack will tend to be thrown or dropped."},
    {"mnuracks", "Racking Systems",
     "Average height of a racking system = 1350mm. This usually gives a max usable height from deck of "
     "pallet of "
     "about 1220mm."},
    {"mnuHwgt", "Weight", "Enter the weight of the filled pack in Kilograms."},
    {"mnuHlay", "Layers",
     "Enter the number of layers of packs stacked one on top of the other, on the pallet."},
    {"mnuHpal", "Pallets High",
     "Enter the number of complete Pallets of packs stacked one on top of the other, in the final load."},
    {"mnuHtime", "Time",
     "Enter the time under stacking load. There is a logorithmic relationship between CFL and required "
     "compression strength."},
    {"mnuHprt", "Print Coverage", "Enter percentage of print coverage over the working perimeter."},
    {"mnuHrh", "Relative Humidity",
     "Enter the Relative Humidity figure that the case will be spending the greatest amount of time in. The "
     "maximum normally encountered in Britain is 90%. This would be in a field in Winter. Use 80% for a "
     "normal "
     "unheated warehouse."},
    {"mnuHwgtP", "Weight Carried by Product",
     "Enter the percentage of the weight carried by the product.  Glass and Tins will carry a lot of the "
     "weight."},
    {"mnuHtrip", "Number of Trips",
     "Enter the number of trips the pack goes through until reaching its final destination. (Not implimented "
     "in "
     "this version of Vantrel)"},
    {"mnuHsf", "Safety Factor",
     "Enter the Safety factor that you wish applied to the calculation. NEVER use a safety factor of less "
     "than 2. "
     "The safety factor should be increased for export packs or packs where the distribution chain can not "
     "be "
     "guaranteed."},
    {"mnuHpatn", "Pallet Pattern",
     "Enter the type of pallet pattern used. Column stacking is far stronger. Interlocking pallet patterns "
     "increase the amount of strength required by about 30%."},
    {"mnuHpalTyp", "Pallet Type", "Enter the type of pallet to be used. The main difference is weight."},
    {"mnuHhand", "Type of Handling",
     "Enter the type of handling used. (Not implimented in this version of Vantrel)"},
    {"mnugraph", "Graph Explianation",
     "1st Bar shows REQCFL (required Case failure load)\r\n2nd Bar shows GRDCFL (Grade Case failure "
     "load)\r\nOther 3 "
     "bars show comparitive grade strengths for 115K/T3/B, 175K/T3/C & 115K/115T4/115T3/BC."},
    {"mnuSFinfo", "British Standards Inst. Flute Height Details",
     "Extract from BS1133 Section 7.5\n\r\n\rBSI Flute Hgt 'A'=4.5-4.7.  Flutes/Mtr=105-125\n\rBSI Flute Hgt "
     "'B'=2.1-2.9.  Flutes/Mtr=150-185\n\rBSI Flute Hgt 'C'=3.5-3.7.  Flutes/Mtr=120-145\n\rBSI Flute Hgt "
     "'E'=1.1-1.2.  Flutes/Mtr=290-320\n\r\n\rProgram Flute Heights: B=2.24  C=3.40  BC=5.64"},
    {"mnuScon", "Conversion Factors",
     "1 lb/ins = 6.8948 Kpa\n\r1 Kg * 9.81 = 1 Kpa\n\r1 Kg / 101.9368 = 1 KN\n\r1 KN * 1000 = 1 Kpa\n\rKPa * "
     "0.1451 = lb/sq in.\n\rGSM * 0.2048 = lb/sq ft.\n\rGSM * 1.5 = Microns"},
};

TEST(ReferenceMessages, EachShowsOnePlainBoxWithItsTextAndTitle)
{
    const auto messages = ReferenceMessages();
    ASSERT_EQ(messages.size(), std::size(Table));
    for (std::size_t row = 0; row < messages.size(); ++row) {
        SCOPED_TRACE(Table[row].item);
        EXPECT_EQ(messages[row].item, Table[row].item);
        test::ScriptedDialogs dialogs;
        ShowReferenceMessage(dialogs, messages[row]);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, Table[row].text);
        EXPECT_EQ(dialogs.messages[0].title, Table[row].title);
        EXPECT_EQ(dialogs.messages[0].style, MessageStyle::Ok);
    }
}

} // namespace
} // namespace vantrel
