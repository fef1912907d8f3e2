// The engine benchmarks run with a core application object.

#include "bench/engine/BenchEngine.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return enginebench::runBenchmarks<QCoreApplication>(argc, argv);
}
