#include "platform/qt/EndingSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {
namespace {

constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};
int wakeFds[2] = {-1, -1};

extern "C" void WakeEventLoop(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(wakeFds[1], &number, 1);
    errno = saved;
}

void Handle(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Watched)
        sigaction(signal, &action, nullptr);
}

} // namespace

EndingSignals::EndingSignals(std::function<void(int)> onSignal) : m_onSignal(std::move(onSignal))
{
    if (pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndingSignals::Read);
    Handle(WakeEventLoop);
}

EndingSignals::~EndingSignals()
{
    if (!m_notifier)
        return;
    Handle(SIG_DFL);
    delete m_notifier;
    close(wakeFds[0]);
    close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void EndingSignals::Read()
{
    unsigned char number = 0;
    while (read(wakeFds[0], &number, 1) == 1)
        m_onSignal(number);
}

} // namespace vantrel
