#include "bench/ProcessMeasures.h"

#include "bench/Probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace vantrel::bench {
namespace {

StartFigures StartOnce(const std::string& program, const std::string& mode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // What the programs say on standard error would only clutter the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>(mode.c_str()),
                                    nullptr};

    const long long started = Now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + program);
    }
    FILE* report = fdopen(pipeFds[0], "r");
    long long painted = 0;
    long peakKilobytes = 0;
    const bool read = std::fscanf(report, "%lld %ld", &painted, &peakKilobytes) == 2;
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read)
        throw std::runtime_error(program + " " + mode + " gave no report");
    return {double(painted - started) / 1e6, double(peakKilobytes) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

ComparedStarts MeasureStarts(const Start& program, const Start& bare, int runs)
{
    StartOnce(program.program, program.mode);
    StartOnce(bare.program, bare.mode);
    std::vector<double> times[2];
    std::vector<double> memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            const Start& start = which == 0 ? program : bare;
            const StartFigures figures = StartOnce(start.program, start.mode);
            times[which].push_back(figures.milliseconds);
            memory[which].push_back(figures.megabytes);
        }
    }
    return {{Median(times[0]), Median(memory[0])}, {Median(times[1]), Median(memory[1])}};
}

} // namespace vantrel::bench
