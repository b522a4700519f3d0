#pragma once

namespace vantrel {

// Ends the program by leaving its event loop, so that everything held open
// (a print document among it) is released on the normal way out.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    virtual void EndProgram() = 0;
};

} // namespace vantrel
