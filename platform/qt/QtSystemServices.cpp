#include "platform/qt/QtSystemServices.h"

#include <QDate>

namespace vantrel {

CalendarDate QtSystemServices::Today() const
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace vantrel
