#pragma once
// The console lines printed while it lives, from any thread.

#include "platform/system/ConsoleLine.h"

#include <QStringList>

#include <mutex>

namespace enginetest {

class ConsoleLines
{
public:
    ConsoleLines() : m_capture([this](const QString &line) {
        std::lock_guard lock(m_mutex);
        m_lines << line;
    })
    {
    }

    // Everything printed since the last take.
    QStringList take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_mutex;
    QStringList m_lines;
    tessarune::ScopedConsoleCapture m_capture;
};

} // namespace enginetest
