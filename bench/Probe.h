#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vantrel::bench {

// Watches a program start: once the first widget of the awaited kind has
// been painted it writes, on one line to standard output, the monotonic
// clock in nanoseconds and the peak resident memory in kilobytes, and ends
// the process on the spot. The parent that started the process reads the
// line, so the time runs from before the process existed.
class Probe : public QObject {
public:
    explicit Probe(std::function<bool(QWidget&)> awaited) : m_awaited(std::move(awaited)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QWidget&)> m_awaited;
};

// Monotonic clock, nanoseconds.
long long Now();

} // namespace vantrel::bench
