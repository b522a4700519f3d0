#pragma once

namespace vantrel {

struct CalendarDate {
    int year;
    int month; // 1 to 12
    int day;
};

// What the program asks of the system besides its windows and printer.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Today's date by the local clock.
    virtual CalendarDate Today() const = 0;
};

} // namespace vantrel
