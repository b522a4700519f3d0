#include "board/BoardConstants.h"

#include "board/Catalogue.h"
#include "record/SinglePrecision.h"

namespace vantrel {

const FluteConstants& LookupFluteConstants(std::string_view fluteType, const Catalogue& catalogue)
{
    return LookupFlute(fluteType, catalogue).constants;
}

void ConvertLinerCct(float& value, const Catalogue& catalogue)
{
    const double x = value;
    const auto& c = catalogue.linerConversion;
    value = ToSingle(c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x);
}

void ConvertFlutingCct(float& value, const Catalogue& catalogue)
{
    const double x = value;
    const auto& c = catalogue.flutingConversion;
    value = ToSingle(c[0] + c[1] * x + c[2] * x * x);
}

void ConvertLinerCct(float& value)
{
    ConvertLinerCct(value, BuiltInCatalogue());
}

void ConvertFlutingCct(float& value)
{
    ConvertFlutingCct(value, BuiltInCatalogue());
}

} // namespace vantrel
