/*
 * Feeds made-up accelerometer samples, 60 a second, to a recognizer and collects the subtypes it
 * reports. The clock runs on from one feed to the next, so a test is a row of motions on one
 * timeline, closed by a quiet second in which a shake can end.
 */
#include "platform/system/ShakeRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tessarune::AccelerometerSample;
using tessarune::ShakeRecognizer;

constexpr double dt = 1.0 / 60.0;

class Shakes : public ::testing::Test
{
protected:
    // Feeds `seconds` of samples from `accel(t)`, continuing the clock.
    template<typename Accel>
    void feed(double seconds, Accel accel)
    {
        for (double end = t + seconds; t < end; t += dt) {
            const double x = accel(t);
            recognizer.addSample({x, 0.0, -1.0, t});
        }
    }

    double t = 0.0;
    std::vector<int> ended;
    // Declared after `ended`, which its callback writes to, so the vector is built first and
    // destroyed last.
    ShakeRecognizer recognizer{[this](int subtype) { ended.push_back(subtype); }};
};

TEST_F(Shakes, OneVigorousShakeEndsOnceWhenTheDeviceSettles)
{
    feed(0.5, [](double) { return 0.0; });
    // Rounding time * 60 recovers the sample's number despite the error that adding dt builds up,
    // so the sign flips on each sample.
    feed(0.6, [](double time) { return std::lround(time * 60.0) % 2 ? 1.5 : -1.5; }); // 3 g swings
    EXPECT_TRUE(recognizer.isShaking());
    EXPECT_TRUE(ended.empty()) << "reported when the motion ends, not while it goes on";
    feed(1.0, [](double) { return 0.0; });
    EXPECT_EQ(ended, std::vector<int>{ShakeRecognizer::shakeSubtype});
}

TEST_F(Shakes, TiltingAndASingleBumpAreNotShakes)
{
    feed(2.0, [](double time) { return std::sin(time * 3.0); }); // slow tilt
    // A feed as long as dt gives exactly one sample.
    feed(dt, [](double) { return 2.0; });                         // one bump
    feed(1.0, [](double) { return 0.0; });
    EXPECT_TRUE(ended.empty());
}

TEST_F(Shakes, BadSamplesAreIgnored)
{
    // NaN comes once as an axis and once as the time; neither may upset the state that the real
    // shake after them relies on.
    recognizer.addSample({std::nan(""), 0.0, 0.0, 0.0});
    recognizer.addSample({0.0, 0.0, 0.0, std::nan("")});
    feed(0.6, [](double time) { return std::lround(time * 60.0) % 2 ? 1.5 : -1.5; });
    feed(1.0, [](double) { return 0.0; });
    EXPECT_EQ(ended.size(), 1u);
}

} // namespace
