#pragma once
// Tells a shake gesture from accelerometer samples, the way a phone's window reports motion: a motion
// begins when the acceleration swings hard enough, and ends (subtype shake) once the device has been calm
// for a while. Plain C++, no Qt; the motion layer feeds it on whichever thread delivers samples, and the
// callback runs on that thread.

#include <functional>

namespace tessarune {

struct AccelerometerSample
{
    double x = 0.0, y = 0.0, z = 0.0; // in g, gravity included
    double timestamp = 0.0;           // seconds, increasing
};

class ShakeRecognizer
{
public:
    // The motion subtype that the window's motion handler receives for a shake.
    static constexpr int shakeSubtype = 1;

    struct Tuning
    {
        double jerkThreshold = 1.2;  // g of change between samples that counts as a swing
        int swingsToBegin = 3;       // swings within `window` that make a shake
        double window = 0.5;         // seconds
        double settleTime = 0.3;     // calm seconds that end the motion
    };

    using MotionEnded = std::function<void(int subtype)>;

    explicit ShakeRecognizer(MotionEnded onMotionEnded) : ShakeRecognizer(Tuning{}, std::move(onMotionEnded)) {}
    ShakeRecognizer(Tuning tuning, MotionEnded onMotionEnded);

    void addSample(const AccelerometerSample &sample);
    bool isShaking() const { return m_shaking; }

private:
    Tuning m_tuning;
    MotionEnded m_onMotionEnded;
    bool m_havePrevious = false;
    AccelerometerSample m_previous;
    static constexpr int maxSwings = 16;
    double m_swingTimes[maxSwings] = {};
    int m_swingCount = 0;
    bool m_shaking = false;
    double m_lastSwing = 0.0;
};

} // namespace tessarune
