#pragma once
// Four floats processed side by side: a GCC/Clang vector type that maps to SSE or NEON registers, for the
// inner loops that run several channels, lines or taps at once.

namespace tessarune::audio {

using Lanes = float __attribute__((vector_size(16)));

} // namespace tessarune::audio
