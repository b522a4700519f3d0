#include "input/StackingOptions.h"

#include "board/RequiredLoad.h"
#include "input/AnswerText.h"
#include "platform/Dialogs.h"
#include "record/SinglePrecision.h"
#include "text/TextValue.h"
#include "text/Translation.h"

namespace vantrel {

void SelectPalletType(Dialogs& dialogs, CaseData& data, PalletType type)
{
    switch (type) {
    case PalletType::Standard:
        data.PalletTypeName = "STD";
        data.PalletWeight = 20;
        break;
    case PalletType::Gkn:
        data.PalletTypeName = "GKN";
        data.PalletWeight = 34;
        break;
    case PalletType::Other:
        data.PalletTypeName = "Other";
        data.PalletWeight =
            ToSingle(TextValue(AskNumber(dialogs, Tr("StackingOptions", "pallet weight (kg)"), "")));
        break;
    }
}

void SelectPalletPattern(CaseData& data, PalletPattern pattern)
{
    data.PatternFactor =
        pattern == PalletPattern::Interlocking ? InterlockingPatternFactor : ColumnPatternFactor;
}

} // namespace vantrel
