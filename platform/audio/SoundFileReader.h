#pragma once
// Opens a sound file (WAV, MP3 or M4A/AAC) for reading: the whole file is decoded to float at the rate asked
// for (resampled), mono for a mono file and stereo for everything else (more channels are mixed down).
//
// A file is only as long as its use allows: a damaged header can make a few kilobytes claim hours of sound
// (a rate of 1 Hz resampled to 48 kHz makes each byte 48000 frames), so a source rate outside
// kMinSourceRate..kMaxSourceRate is refused, decoding stops with an error once the sound passes the
// caller's bound, and running out of memory is an error too, never an abort.
//
// Any thread but the render thread: it reads the disk and allocates.

#include "platform/audio/SampleData.h"

#include <memory>
#include <string>

namespace tessarune::audio {

inline constexpr int kMinSourceRate = 1000;
inline constexpr int kMaxSourceRate = 768000;

// The longest sound, in seconds, that each use takes.
inline constexpr double kBankSoundSeconds = 60.0; // a sound of the app's own banks (they last a few seconds)
inline constexpr double kVoicePadSeconds = 600.0; // a voice the user recorded into a pad
inline constexpr double kLoopTakeSeconds = 600.0; // a take of a loop recorder

// None, with a readable reason in error, for a missing, unreadable, unsupported, corrupt, empty or too long
// file, or one whose rate is out of bounds.
std::shared_ptr<const SampleData> readSoundFile(const std::string &path, double sampleRate, std::string &error,
                                                double maxSeconds = kLoopTakeSeconds);

} // namespace tessarune::audio
