#include "help/ReferenceMessages.h"

#include "platform/Dialogs.h"
#include "text/Translation.h"

#include <array>
#include <string>

namespace vantrel {
namespace {

// The texts are kept letter for letter as the office knows them, spellings
// included. "Graph Explained" breaks its lines with CR LF, the flute and
// conversion notes with LF CR.
constexpr std::array<ReferenceMessage, 18> Messages = {{
    {"mnucontain",
     TrNoop("ReferenceMessages", "Average I/D height of a International shipping Container = 2400mm"),
     TrNoop("ReferenceMessages", "Containers")},
    {"mnuman",
     TrNoop("ReferenceMessages", "The optimum carrying weight for a man is between 5Kg and 25Kg. Below or "
                                 "above this weight damage is "
                                 "likely to occur, since the pack will tend to be thrown or dropped."),
     TrNoop("ReferenceMessages", "Carrying Weights for a Man")},
    {"mnuracks",
     TrNoop(
         "ReferenceMessages",
         "Average height of a racking system = 1350mm. This usually gives a max usable height from deck of "
         "pallet "
         "of about 1220mm."),
     TrNoop("ReferenceMessages", "Racking Systems")},
    {"mnuHwgt", TrNoop("ReferenceMessages", "Enter the weight of the filled pack in Kilograms."),
     TrNoop("ReferenceMessages", "Weight")},
    {"mnuHlay",
     TrNoop("ReferenceMessages",
            "Enter the number of layers of packs stacked one on top of the other, on the pallet."),
     TrNoop("ReferenceMessages", "Layers")},
    {"mnuHpal",
     TrNoop(
         "ReferenceMessages",
         "Enter the number of complete Pallets of packs stacked one on top of the other, in the final load."),
     TrNoop("ReferenceMessages", "Pallets High")},
    {"mnuHtime",
     TrNoop(
         "ReferenceMessages",
         "Enter the time under stacking load. There is a logorithmic relationship between CFL and required "
         "compression strength."),
     TrNoop("ReferenceMessages", "Time")},
    {"mnuHprt", TrNoop("ReferenceMessages", "Enter percentage of print coverage over the working perimeter."),
     TrNoop("ReferenceMessages", "Print Coverage")},
    {"mnuHrh",
     TrNoop(
         "ReferenceMessages",
         "Enter the Relative Humidity figure that the case will be spending the greatest amount of time in. "
         "The "
         "maximum normally encountered in Britain is 90%. This would be in a field in Winter. Use 80% for a "
         "normal "
         "unheated warehouse."),
     TrNoop("ReferenceMessages", "Relative Humidity")},
    {"mnuHwgtP",
     TrNoop(
         "ReferenceMessages",
         "Enter the percentage of the weight carried by the product.  Glass and Tins will carry a lot of the "
         "weight."),
     TrNoop("ReferenceMessages", "Weight Carried by Product")},
    {"mnuHtrip",
     TrNoop("ReferenceMessages", "Enter the number of trips the pack goes through until reaching its final "
                                 "destination. (Not implimented "
                                 "in this version of Vantrel)"),
     TrNoop("ReferenceMessages", "Number of Trips")},
    {"mnuHsf",
     TrNoop("ReferenceMessages", "Enter the Safety factor that you wish applied to the calculation. NEVER "
                                 "use a safety factor of less "
                                 "than "
                                 "2. The safety factor should be increased for export packs or packs where "
                                 "the distribution chain can "
                                 "not "
                                 "be guaranteed."),
     TrNoop("ReferenceMessages", "Safety Factor")},
    {"mnuHpatn",
     TrNoop("ReferenceMessages", "Enter the type of pallet pattern used. Column stacking is far stronger. "
                                 "Interlocking pallet patterns "
                                 "increase the amount of strength required by about 30%."),
     TrNoop("ReferenceMessages", "Pallet Pattern")},
    {"mnuHpalTyp",
     TrNoop("ReferenceMessages", "Enter the type of pallet to be used. The main difference is weight."),
     TrNoop("ReferenceMessages", "Pallet Type")},
    {"mnuHhand",
     TrNoop("ReferenceMessages",
            "Enter the type of handling used. (Not implimented in this version of Vantrel)"),
     TrNoop("ReferenceMessages", "Type of Handling")},
    {"mnugraph",
     TrNoop("ReferenceMessages",
            "1st Bar shows REQCFL (required Case failure load)\r\n"
            "2nd Bar shows GRDCFL (Grade Case failure load)\r\n"
            "Other 3 bars show comparitive grade strengths for 115K/T3/B, 175K/T3/C & 115K/115T4/115T3/BC."),
     TrNoop("ReferenceMessages", "Graph Explianation")},
    {"mnuSFinfo",
     TrNoop("ReferenceMessages", "Extract from BS1133 Section 7.5\n\r\n\r"
                                 "BSI Flute Hgt 'A'=4.5-4.7.  Flutes/Mtr=105-125\n\r"
                                 "BSI Flute Hgt 'B'=2.1-2.9.  Flutes/Mtr=150-185\n\r"
                                 "BSI Flute Hgt 'C'=3.5-3.7.  Flutes/Mtr=120-145\n\r"
                                 "BSI Flute Hgt 'E'=1.1-1.2.  Flutes/Mtr=290-320\n\r\n\r"
                                 "Program Flute Heights: B=2.24  C=3.40  BC=5.64"),
     TrNoop("ReferenceMessages", "British Standards Inst. Flute Height Details")},
    {"mnuScon",
     TrNoop("ReferenceMessages", "1 lb/ins = 6.8948 Kpa\n\r"
                                 "1 Kg * 9.81 = 1 Kpa\n\r"
                                 "1 Kg / 101.9368 = 1 KN\n\r"
                                 "1 KN * 1000 = 1 Kpa\n\r"
                                 "KPa * 0.1451 = lb/sq in.\n\r"
                                 "GSM * 0.2048 = lb/sq ft.\n\r"
                                 "GSM * 1.5 = Microns"),
     TrNoop("ReferenceMessages", "Conversion Factors")},
}};

} // namespace

std::span<const ReferenceMessage> ReferenceMessages()
{
    return Messages;
}

void ShowReferenceMessage(Dialogs& dialogs, const ReferenceMessage& message)
{
    dialogs.ShowMessage(Tr("ReferenceMessages", std::string(message.text).c_str()), MessageStyle::Ok,
                        Tr("ReferenceMessages", std::string(message.title).c_str()));
}

} // namespace vantrel
