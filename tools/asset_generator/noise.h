#pragma once

#include <cstdint>

// Coordinate-hashed noise. Everything random in the generator comes from here,
// so the output depends only on pixel positions and fixed seeds, never on a
// standard library's distribution implementation.
namespace velarine::assets {

std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed);

// hash2 mapped to [0, 1).
double unitHash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Lattice noise with one cell per unit, smoothly interpolated; in [0, 1].
double valueNoise(double x, double y, std::uint32_t seed);

// Octaves of valueNoise, each twice as fine and half as strong; in [0, 1].
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

} // namespace velarine::assets
