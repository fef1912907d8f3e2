// When the touch surface draws its trails, and how each trail's particles are born, fade and expire.

#include "TouchSurfaceFixture.h"

#include "performance/PrticleSystem.h"
#include "platform/ui/ParticleRenderer.h"

#include <cmath>

namespace performancetest {
namespace {

class Trails : public TouchSurfaceFixture
{
protected:
    Trails()
    {
        trail.setSize({kWidth, kHeight});
        trail2.setSize({kWidth, kHeight});
        surface.setTrail(&trail);
        surface.setTrail2(&trail2);
    }

    // A finger lands at `at` and lifts; the engine clears isTouching 0.1 s later.
    void tapAndLift(QPointF at)
    {
        change({active(1, at.x(), at.y())});
        end({ended(1, at.x(), at.y())});
    }
    // Frames at 60 Hz for `seconds`.
    void frames(double seconds)
    {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            advance(1.0 / 60);
            surface.frame();
        }
    }

    tessarune::ui::ParticleRenderer trail, trail2;
};

TEST_F(Trails, DrawingStopsASecondAfterTheReleaseUnlessHoldIsOnOrSwitchedOnMeanwhile)
{
    struct Case { const char *what; bool holdAtRelease; double holdOnAfter; bool drawingAfter; };
    const Case cases[] = {
        {"no hold", false, -1, false},
        {"hold at release", true, -1, true},
        {"hold switched on within the second", false, 0.6, true},
        {"hold switched on after the check", false, 1.5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        conductor.setIsHold(c.holdAtRelease);
        surface.frame();
        tapAndLift({500, 250});
        EXPECT_TRUE(surface.shouldDraw());
        advance(0.1); // isTouching goes false: the check is due a second after it is seen
        EXPECT_FALSE(conductor.isTouching());
        if (c.holdOnAfter > 0 && c.holdOnAfter < 1.1) {
            advance(c.holdOnAfter - 0.1);
            conductor.setIsHold(true);
        }
        advance(1.05);
        if (c.holdOnAfter >= 1.1) {
            EXPECT_FALSE(surface.shouldDraw());
            conductor.setIsHold(true);
        }
        EXPECT_EQ(surface.shouldDraw(), c.drawingAfter);
        conductor.setIsHold(false);
        advance(2.0);
    }
}

// Frames are asked for only while something can be seen: none before the first touch, from the touch until
// the last particle has faded after drawing stopped, and all along under hold.
TEST_F(Trails, FramesRunOnlyWhileATrailIsOnTheCanvas)
{
    surface.appear();
    frames(0.5);
    EXPECT_FALSE(surface.animating()) << "an untouched surface";

    change({active(1, 500, 250)});
    EXPECT_TRUE(surface.animating());
    frames(0.5);
    end({ended(1, 500, 250)});
    frames(0.5);
    EXPECT_TRUE(surface.animating()) << "drawing goes on for a second after the release";
    frames(2.0);
    EXPECT_FALSE(surface.shouldDraw());
    EXPECT_FALSE(surface.animating()) << "after the release's second";
    EXPECT_TRUE(trail.sprites().empty()) << "the last frame left the canvas clear";

    conductor.setIsHold(true);
    change({active(1, 500, 250)});
    frames(0.2);
    end({ended(1, 500, 250)});
    frames(2.0);
    EXPECT_TRUE(surface.animating()) << "the held trail glows on";
    conductor.setIsHold(false);
}

TEST_F(Trails, UnderHoldTheFirstTrailGlowsOnAtTheLastPointAndTheSecondGoesOff)
{
    conductor.setIsHold(true);
    change({active(1, 250, 100), active(2, 750, 400)});
    frames(0.5);
    end({ended(1, 250, 100), ended(2, 750, 400)});
    frames(2.0); // long after the release: every live particle was born after it
    EXPECT_TRUE(surface.shouldDraw());
    ASSERT_FALSE(trail.sprites().empty());
    for (const auto &s : trail.sprites())
        EXPECT_EQ(QPointF(s.x, s.y), QPointF(250, 100));
    EXPECT_TRUE(trail2.sprites().empty()); // its particles are born off the canvas

    // Hold off: both trails stop at once, even with a finger down, until a finger lands on an empty surface.
    change({active(3, 100, 100)});
    conductor.setIsHold(false);
    frames(0.1);
    EXPECT_FALSE(surface.shouldDraw());
    EXPECT_TRUE(trail.sprites().empty());
    end({ended(3, 100, 100)});
    advance(0.2);
    change({active(4, 100, 100)});
    EXPECT_TRUE(surface.shouldDraw());
    frames(0.1);
    EXPECT_FALSE(trail.sprites().empty());
}

TEST_F(Trails, TheSecondTrailIsTintedByThePlayHeadColourTwice)
{
    change({active(1, 250, 100), active(2, 750, 400)});
    frames(0.1);
    const QColor c = conductor.playHeadColorArray().at(conductor.playHeadColorIndex());
    EXPECT_EQ(trail.tint(), c);
    EXPECT_NEAR(trail2.tint().redF(), c.redF() * c.redF(), 1e-3);
    EXPECT_NEAR(trail2.tint().greenF(), c.greenF() * c.greenF(), 1e-3);
    EXPECT_NEAR(trail2.tint().blueF(), c.blueF() * c.blueF(), 1e-3);
    for (const auto &s : trail2.sprites())
        EXPECT_EQ(QPointF(s.x, s.y), QPointF(750, 400));
    end({ended(1, 250, 100), ended(2, 750, 400)});
    frames(0.1);
    EXPECT_EQ(trail.tint(), conductor.playHeadColorArray().at(1)); // the release moved the colour on
}

// One particle per frame, born at the centre with the clock's time; drawn with opacity birth - t + 1 and
// dropped at the first frame later than a second after its birth.
TEST(PrticleSystem, ParticlesFadeOverASecondAndExpireAfterIt)
{
    tessarune::ManualClock clock(100.0);
    PrticleSystem system(QImage(8, 8, QImage::Format_ARGB32_Premultiplied), &clock);
    system.center = {0.25, 0.75};
    system.update(clock.now());
    ASSERT_EQ(system.particles.size(), 1u);
    const Particle born = *system.particles.begin();
    EXPECT_EQ(born, (Particle{0.25, 0.75, 100.0, 0.0}));

    struct Frame { double t; double opacity; bool alive; };
    const Frame frames[] = {{100.25, 0.75, true}, {100.5, 0.5, true}, {101.0, 0.0, true}, {101.0001, 0.0, false}};
    for (const Frame &f : frames) {
        clock.setNow(f.t);
        system.update(f.t);
        EXPECT_EQ(system.particles.contains(born), f.alive) << f.t;
        if (f.alive) {
            EXPECT_NEAR(particleOpacity(born, f.t), f.opacity, 1e-9) << f.t;
        }
    }

    // At 60 frames a second a fixed trail holds a second's worth.
    for (int i = 0; i < 180; ++i) {
        clock.advance(1.0 / 60);
        system.update(clock.now());
    }
    EXPECT_NEAR(double(system.particles.size()), 61.0, 1.0);
}

TEST(PrticleSystem, TheHueStepsByAHundredthAndWrapsAtOne)
{
    tessarune::ManualClock clock;
    PrticleSystem system(QImage(), &clock);
    std::vector<double> hues;
    for (int i = 0; i < 250; ++i) {
        hues.push_back(system.hue);
        clock.advance(0.001);
        system.update(clock.now());
    }
    EXPECT_EQ(hues[0], 0.0);
    EXPECT_NEAR(hues[1], 0.01, 1e-12);
    EXPECT_NEAR(hues[50], 0.5, 1e-9);
    int wraps = 0;
    for (std::size_t i = 1; i < hues.size(); ++i) {
        EXPECT_GE(hues[i], 0.0);
        EXPECT_LE(hues[i], 1.0);
        const double step = hues[i] - hues[i - 1];
        const bool wrapped = std::abs(step + 0.99) < 1e-9;
        EXPECT_TRUE(wrapped || std::abs(step - 0.01) < 1e-9) << i << ": " << step;
        wraps += wrapped;
    }
    EXPECT_EQ(wraps, 2);
}

} // namespace
} // namespace performancetest
