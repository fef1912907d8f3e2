/*
 * Turns a knob's value into text, taking the number format and the suffix from the unit word. A
 * caller's format reaches snprintf only after a scan has shown that it consumes exactly one
 * double; otherwise a fixed format takes its place.
 */
#include "panels/KnobValueText.h"

#include "platform/system/ConsoleLine.h"

#include <QByteArray>
#include <QHash>

#include <cctype>
#include <cstdio>

namespace {

// True when `format` holds exactly one conversion, and that one takes a double (f, e, g or a, with any
// flags, width and precision); "%%" is allowed anywhere.
bool takesOneDouble(const QByteArray &format)
{
    int conversions = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        ++i;
        // Flags, then digits and dots, are skipped so that i lands on the conversion letter: for
        // "%0.2f" it stops at f. "%lf" and "%*f" are refused, because l and * are not among the
        // accepted letters.
        while (i < format.size() && QByteArray("-+ #0").contains(format[i]))
            ++i;
        while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '.'))
            ++i;
        if (i >= format.size() || !QByteArray("fFeEgGaA").contains(format[i]))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

QString formatted(double value, const QString &format)
{
    QByteArray spec = format.toUtf8();
    if (!takesOneDouble(spec)) {
        // Keeps the formats already refused, so a knob that redraws constantly logs a bad one
        // once.
        static QHash<QString, bool> reported;
        if (!reported.contains(format)) {
            reported.insert(format, true);
            tessarune::printLine(QStringLiteral("knob format is not for one number, using %0.2f: ") + format);
        }
        spec = "%0.2f";
    }
    // A wide format is cut to 127 bytes plus the terminator.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, spec.constData(), value);
    return QString::fromUtf8(buffer);
}

} // namespace

QString knobValueText(float value, const QString &format, const QString &units)
{
    if (units.isEmpty() || units == u"Generic")
        return formatted(value, format);
    // The value is a fraction here: 0.256 becomes 25.6 and reads "26%".
    if (units == u"%" || units == u"Percent")
        return formatted(value * 100.0f, QStringLiteral("%0.f")) + u'%';
    if (units == u"Percent-0-100")
        return formatted(value, QStringLiteral("%0.f")) + u'%';
    if (units == u"Hertz")
        return formatted(value, QStringLiteral("%0.2f")) + QStringLiteral(" Hz");
    return formatted(value, format) + u' ' + units;
}
