#pragma once
// A pair of distances kept with the scale data; no part of the app reads it yet.

struct NQDistance
{
    double x1 = 0.0;
    double x2 = 0.0;
};
