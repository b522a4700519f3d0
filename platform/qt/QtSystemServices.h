#pragma once

#include "platform/SystemServices.h"

namespace vantrel {

class QtSystemServices : public SystemServices {
public:
    CalendarDate Today() const override;
    std::string ProgramFolder() const override;
    std::string CurrentFolder() const override;
    std::string DataFolder() const override;
    std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
    bool FileExists(const std::string& path) const override;
};

} // namespace vantrel
