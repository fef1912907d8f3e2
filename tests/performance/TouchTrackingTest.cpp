// How the touch surface turns the gesture's touches into engine calls, trails and the dimming of the screens.

#include "TouchSurfaceFixture.h"

#include <optional>
#include <vector>

namespace performancetest {
namespace {

// Adds a view of the surface's touch map, so that tests can compare what the engine and the trails
// received with the order in which the map holds the fingers.
class TouchTracking : public TouchSurfaceFixture
{
protected:
    // The touches handed to the engine follow the map's own order: the first two values of dict.
    std::vector<QPointF> dictOrder() const
    {
        std::vector<QPointF> points;
        // The cast is there because this method is const and vm() is called on a non-const
        // surface; the map is only read.
        for (const auto &[id, point] : const_cast<VaskBoltViewWithIos18State &>(surface).vm()->dict)
            points.push_back(point);
        return points;
    }
};

TEST_F(TouchTracking, TheFirstFingerDarkensTheScreensThenMovesTheTrailAndPlays)
{
    struct Seen { bool touching; QPointF center; QPointF center2; };
    std::vector<Seen> atDark, atTouchChanged;
    // The handlers take their snapshots while change() is still running. Afterwards just the final
    // state would be left, and the order of the steps could not be told.
    QObject::connect(&conductor, &NQAudioManager::makeContentDarkChanged, [&] {
        atDark.push_back({conductor.isTouching(), surface.particleSystem().center, surface.particleSystem2().center});
    });
    QObject::connect(&conductor, &NQAudioManager::cureent_pointChanged, [&] {
        atTouchChanged.push_back({conductor.isTouching(), surface.particleSystem().center, surface.particleSystem2().center});
    });

    change({active(7, 250, 400)});

    const QPointF p1(0.25, 0.8);
    ASSERT_EQ(atDark.size(), 1u);
    EXPECT_TRUE(atDark[0].touching);                        // isTouching before makeContentDark
    EXPECT_EQ(atDark[0].center, VaskBoltViewWithIos18State::kOffCanvas); // and before the trail moves
    ASSERT_EQ(atTouchChanged.size(), 1u);
    EXPECT_EQ(atTouchChanged[0].center, p1);                // the trail moves before the engine call
    EXPECT_EQ(atTouchChanged[0].center2, VaskBoltViewWithIos18State::kOffCanvas);
    EXPECT_TRUE(conductor.makeContentDark());
    EXPECT_EQ(conductor.cureent_point(), p1);
    // With one finger down there is no second point, which is a null value and not the point (0,
    // 0).
    EXPECT_TRUE(conductor.secondary_point().isNull());
    EXPECT_EQ(surface.particleSystem2().center, VaskBoltViewWithIos18State::kOffCanvas);
    EXPECT_EQ(surfaceLines(), QStringList({"🦚 event count 1", "🦚 event.location active 7 (250, 400)"}));
}

// One row per gesture callback, played in order on one surface.
TEST_F(TouchTracking, FingersLandMoveAndLiftThroughTheGestureCallbacks)
{
    enum class Callback { changed, ended };
    // The two call counts are what this callback alone adds, while live and dark describe the
    // state once it has returned.
    struct Row
    {
        const char *what;
        Callback callback;
        tessarune::ui::SpatialEventCollection events;
        int touchChanged; // engine calls made by this callback
        int touchEnded;
        int live;         // entries of dict
        bool dark;
        std::optional<QPointF> noteAt = std::nullopt; // where the finger the engine plays is, where it matters
    };
    // Each row starts from the state the one before it left, so rows cannot be reordered or
    // removed alone. The engine is called when one of the first three map entries changes, even
    // though it receives just two points. A fourth finger therefore causes no call when it lands.
    // When finger 3 lifts, finger 4 moves up into third place, which is a change, and so its
    // cancelling later is one too.
    const Row rows[] = {
        {"one finger lands", Callback::changed, {active(1, 100, 100)}, 1, 0, 1, true},
        {"it moves", Callback::changed, {active(1, 120, 100)}, 1, 0, 1, true},
        {"it stays put", Callback::changed, {active(1, 120, 100)}, 0, 0, 1, true},
        {"a second finger lands", Callback::changed, {active(1, 120, 100), active(2, 800, 50)}, 1, 0, 2, true},
        {"a third finger lands", Callback::changed, {active(1, 120, 100), active(2, 800, 50), active(3, 500, 250)}, 1, 0, 3, true},
        {"the third finger moves", Callback::changed, {active(1, 120, 100), active(2, 800, 50), active(3, 520, 250)}, 1, 0, 3, true},
        {"a fourth finger lands",
         Callback::changed, {active(1, 120, 100), active(2, 800, 50), active(3, 520, 250), active(4, 10, 10)}, 0, 0, 4, true},
        {"the third lifts", Callback::changed, {active(1, 120, 100), active(2, 800, 50), ended(3, 520, 250), active(4, 10, 10)}, 1, 0, 3, true},
        {"the fourth is cancelled", Callback::changed, {active(1, 120, 100), active(2, 800, 50), cancelled(4, 10, 10)}, 1, 0, 2, true},
        {"one of two lifts", Callback::changed, {ended(1, 120, 100), active(2, 800, 50)}, 1, 0, 1, true},
        // A reused lower id comes first in the map: the note finger and the filter finger swap places.
        {"a finger with a lower id lands", Callback::changed, {active(0, 40, 450), active(2, 800, 50)}, 1, 0, 2, true,
         QPointF(40, 450)},
        {"it lifts again", Callback::changed, {ended(0, 40, 450), active(2, 800, 50)}, 1, 0, 1, true},
        {"the last lifts, the gesture ends", Callback::ended, {ended(2, 800, 50)}, 0, 1, 0, false},
        {"a finger lands again", Callback::changed, {active(5, 300, 300)}, 1, 0, 1, true},
        {"it lifts within a change", Callback::changed, {ended(5, 300, 300)}, 0, 1, 0, false},
        {"then the gesture ends", Callback::ended, {ended(5, 300, 300)}, 0, 0, 0, false},
        {"a finger lands and is cancelled", Callback::changed, {active(6, 300, 300)}, 1, 0, 1, true},
        {"cancelled", Callback::changed, {cancelled(6, 300, 300)}, 0, 1, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Both counters keep growing over the whole table, so each row is judged by the difference
        // it makes.
        const int changedBefore = touchChangedCalls, endedBefore = touchEndedCalls();
        if (row.callback == Callback::changed)
            change(row.events);
        else
            end(row.events);
        EXPECT_EQ(touchChangedCalls - changedBefore, row.touchChanged);
        // The touch end is reported once, when the last finger leaves the map. If that happens
        // within a change, the gesture's own end that follows adds 0.
        EXPECT_EQ(touchEndedCalls() - endedBefore, row.touchEnded);
        EXPECT_EQ(int(surface.vm()->dict.size()), row.live);
        EXPECT_EQ(conductor.makeContentDark(), row.dark);
        // The checks further down take their expectation from the map, so they would agree with it
        // in whatever order it stood. This one names the finger itself: (40, 450) has to arrive as
        // (0.04, 0.9).
        if (row.noteAt) {
            EXPECT_EQ(conductor.cureent_point(), normalised(*row.noteAt));
        }

        // touchArr: the first three values of dict in its order; the engine and the trails get the first two.
        const std::vector<QPointF> order = dictOrder();
        const auto &arr = surface.vm()->touchArr();
        // Entries past the number of live fingers have to be empty: with two fingers down, entry 2
        // holds no value.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(arr[i], i < order.size() ? std::optional(order[i]) : std::nullopt) << "entry " << i;
        // With no finger left only the trail is checked, which has to be off the canvas; nothing
        // is asked of the engine's last point.
        if (!order.empty()) {
            EXPECT_EQ(conductor.cureent_point(), normalised(order[0]));
            EXPECT_EQ(surface.particleSystem().center, normalised(order[0]));
        } else {
            EXPECT_EQ(surface.particleSystem().center, VaskBoltViewWithIos18State::kOffCanvas);
        }
        // The second trail needs two live fingers. When one of them lifts, the other becomes the
        // first entry and this trail leaves the canvas.
        if (order.size() >= 2) {
            EXPECT_EQ(conductor.secondary_point().toPointF(), normalised(order[1]));
            EXPECT_EQ(surface.particleSystem2().center, normalised(order[1]));
        } else {
            EXPECT_EQ(surface.particleSystem2().center, VaskBoltViewWithIos18State::kOffCanvas);
        }
    }
}

TEST_F(TouchTracking, EachPhaseAndTheGesturesEndPrintTheirLines)
{
    change({active(1, 10, 20), active(2, 30, 40)});
    // Both fingers leave in one callback, so the touch end is printed once, after the lines of
    // both events. A cancelled touch is printed with the word "event" in place of a phase name.
    change({ended(1, 10, 20), cancelled(2, 30, 40)});
    // Finger 3 never landed and the map is already empty, so this prints the gesture's line but no
    // second touch end.
    end({ended(3, 1.5, 2)});
    EXPECT_EQ(surfaceLines(), QStringList({
                           "🦚 event count 2",
                           "🦚 event.location active 1 (10, 20)",
                           "🦚 event.location active 2 (30, 40)",
                           "🦚 event count 2",
                           "🦚 event.location ended 1 (10, 20)",
                           "🦚 event.location event 2 (30, 40)",
                           "🙀 onTouchEnded",
                           "🦚 SpatialEventGesture event.location onEnded 3 (1.5, 2)",
                       }));
}

} // namespace
} // namespace performancetest
