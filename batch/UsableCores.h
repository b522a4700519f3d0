#pragma once

namespace vantrel::batch {

// The processors this process may run on, as its affinity mask says (a
// container or taskset may allow fewer than the machine has); at least 1.
int UsableCores();

} // namespace vantrel::batch
