#pragma once

#include "platform/SystemServices.h"

#include <string>

namespace vantrel {

// "dd/mm/yy", each part with its leading zero: 5 March 1996 gives "05/03/96".
std::string ReportDate(const CalendarDate& date);

} // namespace vantrel
