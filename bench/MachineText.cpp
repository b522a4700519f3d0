#include "bench/MachineText.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace vantrel::bench {

std::string MachineText()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    std::string model = "an unknown processor";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    std::ostringstream text;
    text << model << ", " << std::thread::hardware_concurrency() << " cores";
    return text.str();
}

std::string LoadText()
{
    std::ifstream loadavg("/proc/loadavg");
    double averages[3] = {};
    if (!(loadavg >> averages[0] >> averages[1] >> averages[2]))
        return "unknown";
    std::ostringstream text;
    text << averages[0] << " " << averages[1] << " " << averages[2];
    return text.str();
}

} // namespace vantrel::bench
