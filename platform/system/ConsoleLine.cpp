#include "platform/system/ConsoleLine.h"

#include <cstdio>

namespace tessarune {
namespace {

std::function<void(const QString &)> &captureSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}

} // namespace

void printLine(const QString &line)
{
    if (auto &sink = captureSink()) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

ScopedConsoleCapture::ScopedConsoleCapture(std::function<void(const QString &)> sink)
{
    captureSink() = std::move(sink);
}

ScopedConsoleCapture::~ScopedConsoleCapture()
{
    captureSink() = nullptr;
}

} // namespace tessarune
