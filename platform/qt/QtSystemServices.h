#pragma once

#include "platform/SystemServices.h"

namespace vantrel {

class QtSystemServices : public SystemServices {
public:
    CalendarDate Today() const override;
};

} // namespace vantrel
