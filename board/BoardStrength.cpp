#include "board/BoardStrength.h"

#include "app/SinglePrecision.h"
#include "board/BoardConstants.h"

#include <cmath>

namespace vantrel {

namespace {
constexpr double PaperThicknessFactor = 0.00015; // cm of board per g/m² of paper
}

double McKeeRoot(double caliperCm, double perimeterMm)
{
    const double product = caliperCm * (perimeterMm / 10);
    return product > 0 ? std::sqrt(product) : 0.0;
}

void CalcBoardStrength(CaseData& data)
{
    const FluteConstants& flute = LookupFluteConstants(data.FluteType);
    const bool doubleWall = data.FluteType == "BC";

    double ect = 0;
    double paper = 0;
    if (doubleWall) {
        ect = data.OuterLinerCct + data.FlutingCct * BWallTakeUp + data.CentreLinerCct +
              data.FlutingCct * CWallTakeUp + data.InnerLinerCct;
        paper = double(data.OuterLinerWeight) + data.InnerLinerWeight + data.FlutingWeight * 2.0 +
                data.CentreLinerWeight;
    } else {
        ect = data.OuterLinerCct + data.FlutingCct * flute.TakeUpFactor + data.InnerLinerCct;
        paper = double(data.OuterLinerWeight) + data.InnerLinerWeight + data.FlutingWeight;
    }
    data.BoardEct = ToSingle(ect);
    data.BoardCaliper = ToSingle(paper * PaperThicknessFactor + flute.FluteHeight);

    const float load =
        ToSingle(McKeeConstant * data.BoardEct * McKeeRoot(data.BoardCaliper, data.WorkingPerimeter));
    data.GradeCfl = ToSingle(std::floor(load / NewtonsPerKilogram + 0.5));
}

} // namespace vantrel
