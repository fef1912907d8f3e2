#pragma once
// One particle of a trail: where it was born (fractions of the canvas), when (seconds on the app's clock) and
// the trail's hue at that moment. Equal when all four fields are; the hash mixes them in that order.

#include <cstddef>
#include <functional>

struct Particle
{
    double x = 0.0;
    double y = 0.0;
    double creationDate = 0.0;
    double hue = 0.0;

    bool operator==(const Particle &) const = default;
};

struct ParticleHash
{
    std::size_t operator()(const Particle &p) const noexcept
    {
        std::size_t seed = 0;
        for (const double field : {p.x, p.y, p.creationDate, p.hue})
            seed ^= std::hash<double>{}(field) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};

// Drawn at full opacity at birth, fading linearly to nothing at an age of one second.
inline double particleOpacity(const Particle &p, double frameDate)
{
    return p.creationDate - frameDate + 1.0;
}
