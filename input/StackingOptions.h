#pragma once

#include "app/CaseData.h"

#include <string>

namespace vantrel {

class Dialogs;

enum class PalletType { Standard, Gkn, Other };
enum class PalletPattern { Interlocking, Column };

// The pallet type option buttons; "Other Type" asks for the pallet weight.
void SelectPalletType(Dialogs& dialogs, CaseData& data, PalletType type);
void SelectPalletPattern(CaseData& data, PalletPattern pattern);

// The Edit menu's board items: they only set the codes the next
// recalculation searches with.
void SetFluteType(CaseData& data, const std::string& flute);
void SetLinerTypes(CaseData& data, const std::string& outer, const std::string& inner);

} // namespace vantrel
