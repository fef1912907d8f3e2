// The touch surface's benchmarks need a GUI application (images, items) and never the user's real folders.
// Every allocation is counted, so a benchmark can report how many its loop makes.

#include "AllocationCount.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

std::atomic<long> performancebench::allocations{0};

void *operator new(std::size_t size)
{
    performancebench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
