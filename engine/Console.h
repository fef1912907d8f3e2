#pragma once
// The engine's console lines, printed exactly as the instrument has always printed them, and the number
// format they use.

#include "platform/system/ConsoleLine.h"

#include <QString>

using tessarune::printLine;

// A number in its shortest decimal form that reads back to the same value: 0.7f prints "0.7", 120 prints "120".
QString decimal(float value);
QString decimal(double value);
