#include "platform/system/ConsoleLine.h"

#include <cstdio>
#include <mutex>

namespace tessarune {
namespace {

struct Capture
{
    std::mutex mutex;
    std::function<void(const QString &)> sink;
};

Capture &capture()
{
    static Capture c;
    return c;
}

} // namespace

void printLine(const QString &line)
{
    {
        Capture &c = capture();
        std::lock_guard lock(c.mutex);
        if (c.sink) {
            c.sink(line);
            return;
        }
    }
    // One write per line keeps lines from different threads whole (stdio locks the stream per call).
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

ScopedConsoleCapture::ScopedConsoleCapture(std::function<void(const QString &)> sink)
{
    Capture &c = capture();
    std::lock_guard lock(c.mutex);
    c.sink = std::move(sink);
}

ScopedConsoleCapture::~ScopedConsoleCapture()
{
    Capture &c = capture();
    std::lock_guard lock(c.mutex);
    c.sink = nullptr;
}

} // namespace tessarune
