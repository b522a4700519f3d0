#pragma once

#include "platform/ProgramControl.h"

namespace vantrel {

class QtProgramControl : public ProgramControl {
public:
    void EndProgram() override;
};

} // namespace vantrel
