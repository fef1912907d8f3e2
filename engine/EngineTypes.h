#pragma once
// Value types the engine publishes: the play-head position, the navigation state and the pattern store.

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "engine/model/PatternTypes.h"

// channel -> bar -> step (1 = on, anything else off). Channels 0-5 are drums, 6 the lead/gate channel.
using PatternStore = ChannelsPatterns;

// The lit step of the selected channel; (-1, -1) means none.
struct DisplayBarBeat
{
    Q_GADGET
    QML_VALUE_TYPE(displayBarBeat)
    Q_PROPERTY(int bar MEMBER bar FINAL)
    Q_PROPERTY(int beat MEMBER beat FINAL)

public:
    int bar = -1;
    int beat = -1;

    friend bool operator==(const DisplayBarBeat &, const DisplayBarBeat &) = default;
};

// An accelerometer sample in g, as the motion manager gives it (doubles, not narrowed).
struct Acceleration
{
    Q_GADGET
    QML_VALUE_TYPE(acceleration)
    Q_PROPERTY(double x MEMBER x FINAL)
    Q_PROPERTY(double y MEMBER y FINAL)
    Q_PROPERTY(double z MEMBER z FINAL)

public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const Acceleration &, const Acceleration &) = default;
};

namespace Navigation {
Q_NAMESPACE
QML_ELEMENT
// Both enumerations name selectSound, mutes and fx: keep them scoped in QML.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The main screen shown by the root view.
enum class ScreenType { grid, gateView, selectSound, tempo, mixer, mutes, loop, scale, disco, fx, grooveList, box, shakeMenu };
Q_ENUM_NS(ScreenType)

// The panel shown along the bottom edge.
enum class BottomPanel { none, selectSound, groove, mutes, fx };
Q_ENUM_NS(BottomPanel)

} // namespace Navigation

using ScreenType = Navigation::ScreenType;
using BottomPanel = Navigation::BottomPanel;
