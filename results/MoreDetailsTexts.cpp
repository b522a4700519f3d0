#include "results/MoreDetailsTexts.h"

#include "board/PalletMetrics.h"
#include "text/NumberText.h"
#include "text/Translation.h"

namespace vantrel {

MoreDetailsTexts ComposeMoreDetailsTexts(const CaseData& data, const Catalogue& catalogue)
{
    const PalletMetrics metrics = CalcPalletMetrics(data, catalogue);
    return {
        .LblLW = Tr("MoreDetailsTexts", "L/W = ") + NumberText(metrics.LengthToWidth),
        .LblPD = Tr("MoreDetailsTexts", "Wrk P / D = ") + NumberText(metrics.PerimeterToDepth),
        .LblSHgt =
            WithArgs(Tr("MoreDetailsTexts", "Approx Stack Height =%1  (%2 with pallet)"),
                     {NumberText(metrics.StackHeight), PlainNumberText(metrics.StackHeightWithPallet)}),
        .LblSFstd = Tr("MoreDetailsTexts", "Standard SF = ") + NumberText(metrics.StandardSafetyFactor),
        .LblSF5 = Tr("MoreDetailsTexts", "Simple SF (Optimum 5 to 1 min) =") +
                  NumberText(metrics.SimpleSafetyFactor),
        .LblMPal = Tr("MoreDetailsTexts", "Max Possible No. per pallet (1200x1000)=") +
                   NumberText(metrics.CasesPerPallet),
    };
}

} // namespace vantrel
