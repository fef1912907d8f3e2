// The whole road from the screen to the speaker: the app's own root view over an offline engine, the play
// button tapped with the mouse, and every drum hit of the groove heard on its grid sample.

#include "EngineFixture.h"

#include "shell/LumarestApp.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <set>

Q_IMPORT_QML_PLUGIN(Tessarune_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_UiPlugin)

namespace {

constexpr int kBeat = 24000;     // frames per beat at 120 BPM and 48 kHz; a bar is one beat
constexpr int kHitLatency = 512; // a sequenced hit lands one maximum block after its event

class PlayFromRootView : public enginetest::EngineFixture
{
};

// The frames of every drum step that is on, over `loops` loops of four bars.
std::vector<int> gridFrames(const NQAudioManager &engine, int loops)
{
    std::set<int> frames;
    const auto &patterns = engine.channelsPatternsArr();
    for (int channel = 0; channel < kDrumChannelCount; ++channel) {
        if (!engine.activeChannelArray()[channel])
            continue;
        const auto &bars = patterns[std::size_t(channel)];
        for (int loop = 0; loop < loops; ++loop)
            for (std::size_t bar = 0; bar < bars.size(); ++bar)
                for (std::size_t step = 0; step < bars[bar].size(); ++step)
                    if (bars[bar][step] == 1)
                        frames.insert((loop * 4 + int(bar)) * kBeat + int(step) * kBeat / int(bars[bar].size())
                                      + kHitLatency);
    }
    return {frames.begin(), frames.end()};
}

TEST_F(PlayFromRootView, TappingPlayStartsTheGrooveOnItsGridFromTheFirstBeat)
{
    NQAudioManager &conductor = makeEngine();
    conductor.setDrumsReverbDryWet(0.0f);
    render(kBeat * 5 / 2); // the track has been running: mid-bar when PLAY is tapped

    QQmlEngine qml;
    shell::prepareQmlEngine(qml);
    QQmlComponent component(&qml);
    component.setData("import Tessarune.Shell\nContentView {}\n", QUrl(QStringLiteral("qrc:/tessarune/test/")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{QStringLiteral("conductor"), QVariant::fromValue(&conductor)}}));
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto *root = qobject_cast<QQuickItem *>(made.get());

    QQuickWindow window;
    window.resize(1194, 834);
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto *play = root->findChild<QQuickItem *>(QStringLiteral("playButton"));
    ASSERT_TRUE(play);
    const QPoint centre = play->mapToScene(QPointF(play->width() / 2, play->height() / 2)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(conductor.isPlayButtonOn());

    const std::vector<int> expected = gridFrames(conductor, 2);
    ASSERT_FALSE(expected.empty());
    const std::vector<float> heard = renderTapped(conductor.drumsOutput(), 8 * kBeat);
    EXPECT_EQ(enginetest::onsets(heard), expected);

    // Qt 6.4 deletes the texture of an image that left the pixmap cache only at the window's next frame: let
    // go of the view, empty the cache and draw one more, so nothing the icons used outlives the window.
    made.reset();
    window.releaseResources();
    window.grabWindow();
}

} // namespace
