#include "engine/model/ScaleManager.h"

#include <cmath>

ScaleManager &ScaleManager::shared()
{
    static ScaleManager manager;
    return manager;
}

int ScaleManager::noteForPosition(ScaleType scale, double x) const
{
    const auto table = noteTable(scale);
    const int n = static_cast<int>(table.size());
    // The product is taken in double, then rounded in single precision (halves away from zero), which
    // decides which note a position on a boundary gets.
    const float r = std::round(static_cast<float>(n * x));
    int index = 0;
    if (r >= static_cast<float>(n - 1))
        index = n - 1;
    else if (r > 0.0f)
        index = static_cast<int>(r);
    return table[index] + 24;
}

QString noteName(int note)
{
    static const char *const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    if (note <= -12 || note >= 12)
        return QStringLiteral("C");
    return QString::fromLatin1(names[(note + 12) % 12]);
}

QString rootNoteLogLine(int rootNote)
{
    return QStringLiteral("rootNote: %1").arg(rootNote);
}
