/*
 * Turns integer lattice positions and a seed into repeatable pseudo-random values, then smooths
 * them into noise. hash2 chains mix over the seed, x and y, and unitHash scales its 32-bit result
 * into [0, 1). valueNoise blends the hashes at the four corners of the cell holding a point, and
 * fractalNoise sums weighted octaves of it.
 */
#include "noise.h"

#include <cmath>

namespace velarine::assets {

namespace {

// A 32-bit integer finaliser with good avalanche; cheap and portable.
std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Quintic smoothstep: it is 0 at 0 and 1 at 1, and its first and second derivatives vanish at both
// ends, so the noise shows no creases at cell edges.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

} // namespace

std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = mix(seed + 0x9e3779b9U);
    h = mix(h ^ static_cast<std::uint32_t>(x));
    return mix(h ^ static_cast<std::uint32_t>(y) * 0x85ebca6bU);
}

double unitHash(std::int32_t x, std::int32_t y, std::uint32_t seed) { return hash2(x, y, seed) / 4294967296.0; }

double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double u = fade(x - fx);
    const double v = fade(y - fy);
    const double top = unitHash(ix, iy, seed) * (1 - u) + unitHash(ix + 1, iy, seed) * u;
    const double bottom = unitHash(ix, iy + 1, seed) * (1 - u) + unitHash(ix + 1, iy + 1, seed) * u;
    return top * (1 - v) + bottom * v;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013U);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2.03; // not exactly 2, so octave lattices do not line up
        y *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]. octaves must be at least 1, or
    // weight stays 0.
    return sum / weight;
}

} // namespace velarine::assets
