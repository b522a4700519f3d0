#pragma once

#include <string>

namespace vantrel::bench {

// The processor and how many cores there are, from /proc/cpuinfo: a ratio
// measured on one machine says little about another.
std::string MachineText();

// The load averages over 1, 5 and 15 minutes, from /proc/loadavg: other
// work running beside the benchmark makes every figure noisier.
std::string LoadText();

} // namespace vantrel::bench
