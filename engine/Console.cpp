/*
 * Formats numbers with std::to_chars, which ignores the locale; 64 characters are ample for any
 * float or double.
 */
#include "engine/Console.h"

#include <charconv>

namespace {

template <typename T>
QString shortest(T value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, result.ptr - text);
}

} // namespace

QString decimal(float value) { return shortest(value); }
QString decimal(double value) { return shortest(value); }
