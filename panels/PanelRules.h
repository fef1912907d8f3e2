#pragma once
// The small rules of the panels, for the views to call: which channel the sound list acts on, the
// channel the mixer opens on, the tempo read-out, the names of roots and scales, and the panels' console
// lines. QML: the singleton `PanelRules`. Main thread.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace panels {

// The sound list shows and changes a drum channel's sound: with the lead/gate channel 6 selected, channel 5's.
int soundListChannel(int selectedChannel);

// The mixer's strips cover the drum channels: opening it with channel 6 or above selected selects 0.
int channelOnMixerOpen(int selectedChannel);

// The tempo as a whole number, truncated toward zero ("%lld"); held within 64-bit integers.
QString tempoReadout(double tempo);

} // namespace panels

class PanelRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The device is a tablet (a desktop counts as one), not a phone.
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT FINAL)

public:
    bool isTablet() const;
    Q_INVOKABLE int soundListChannel(int selectedChannel) const { return panels::soundListChannel(selectedChannel); }
    Q_INVOKABLE int channelOnMixerOpen(int selectedChannel) const { return panels::channelOnMixerOpen(selectedChannel); }
    Q_INVOKABLE QString tempoReadout(double tempo) const { return panels::tempoReadout(tempo); }
    // "C", "C#", ... for a root offset; "Minor", "Major", ... for a scale's raw value ("" outside 0-9).
    Q_INVOKABLE QString noteName(int note) const;
    Q_INVOKABLE QString scaleName(int scaleRawValue) const;
    // One console line.
    Q_INVOKABLE void print(const QString &line) const;
};
