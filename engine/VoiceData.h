#pragma once
// The parameter records of the synthesized lead voices; plain values held by the engine.

struct MorphingOscillatorData
{
    float frequency = 440.0f;
    float octaveFrequency = 440.0f;
    float amplitude = 0.2f;
    float rampDuration = 0.01f;
    float pulsWidth = 0.5f;
    float octaveAmplitude = 0.2f;
};

struct vocalOscillatorData
{
    float frequency = 440.0f;
    float tonguePosition = 0.5f;
    float tongueDiameter = 0.5f;
    float tenseness = 0.5f;
    float nasality = 0.5f;
};

struct sawOscillatorsData
{
    float frequency = 440.0f;
    float amplitude = 0.2f;
    float rampDuration = 0.01f;
};

// f(n) = 440 * 2^((n - 69) / 12) in single precision. Notes are plain ints so derived notes past the signed
// 8-bit range (a touch note plus 36) still get their real frequency.
float noteFrequency(int note);
