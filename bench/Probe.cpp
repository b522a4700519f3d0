#include "bench/Probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace vantrel::bench {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The peak resident memory of this process image. getrusage's figure would
// not do: it keeps the peak of the parent that started the process.
long PeakKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kilobytes = 0;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    if (status)
        std::fclose(status);
    return kilobytes;
}

bool Probe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        m_awaited(*static_cast<QWidget*>(watched))) {
        // Reported once the paint is done.
        QTimer::singleShot(0, [] {
            const long long painted = Now();
            std::printf("%lld %ld\n", painted, PeakKilobytes());
            std::fflush(stdout);
            _exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel::bench
