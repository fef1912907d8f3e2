#pragma once
// Maps a position on the touch surface to a note of a scale, and names root notes.
// Stateless: any thread may call these (the touch path and the gate retrigger run off the main thread).

#include "engine/model/ScaleType.h"

#include <QString>

class ScaleManager
{
public:
    static ScaleManager &shared();

    // x from 0 to 1 picks an entry of the scale's note table; the result is 24 + that entry, 24 to 72.
    // Positions outside 0-1 stick to the ends; NaN gives 24. No allocation.
    int noteForPosition(ScaleType scale, double x) const;

    int noteOffset = 0; // kept for the views that name it; nothing reads it

private:
    ScaleManager() = default;
};

// Name of a root-note offset: 1 or -11 is "C#", ..., 11 or -1 is "B"; 0 and everything else "C".
QString noteName(int note);

// The console line printed after every change of the root note.
QString rootNoteLogLine(int rootNote);
