#include "output/ReportDate.h"

#include "text/Translation.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel {

std::string ReportDate(const CalendarDate& date)
{
    const auto twoDigits = [](int value) {
        char text[4];
        std::snprintf(text, sizeof text, "%02d", std::abs(value) % 100);
        return std::string(text);
    };
    // Day, month and year in the order and with the marks of the user's
    // language: 25/12/26, 25.12.26.
    return WithArgs(Tr("ReportDate", "%1/%2/%3"),
                    {twoDigits(date.day), twoDigits(date.month), twoDigits(date.year)});
}

} // namespace vantrel
