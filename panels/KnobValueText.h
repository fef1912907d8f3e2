#pragma once
// The value text of the labelled knob: the knob's value written by its unit word. QML: the singleton
// `KnobValueText` (`KnobValueText.text(value, format, units)`). Main thread.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// "" or "Generic": `format`; "%" or "Percent": value x 100 as "%0.f" and "%"; "Percent-0-100": "%0.f" and
// "%"; "Hertz": "%0.2f" and " Hz"; any other word: `format`, a space and the word. `format` is a printf
// format for one floating-point number; one that is not is logged and "%0.2f" is used instead.
QString knobValueText(float value, const QString &format, const QString &units);

class KnobValueText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString text(double value, const QString &format, const QString &units) const
    {
        return knobValueText(float(value), format, units);
    }
};
