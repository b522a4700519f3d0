#include "output/ReportDate.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel {

std::string ReportDate(const CalendarDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.day % 100, date.month % 100,
                  std::abs(date.year) % 100);
    return text;
}

} // namespace vantrel
