#pragma once
// Diagnostic console lines, one per call, on standard output (flushed, so a supervising process sees them
// at once). Any thread but the render thread: lines from several threads never interleave.

#include <QString>

#include <functional>

namespace tessarune {

void printLine(const QString &line);

// Redirects printLine for as long as it lives, so tests can read what was printed. Not nestable.
class ScopedConsoleCapture
{
public:
    explicit ScopedConsoleCapture(std::function<void(const QString &)> sink);
    ~ScopedConsoleCapture();
    ScopedConsoleCapture(const ScopedConsoleCapture &) = delete;
    ScopedConsoleCapture &operator=(const ScopedConsoleCapture &) = delete;
};

} // namespace tessarune
