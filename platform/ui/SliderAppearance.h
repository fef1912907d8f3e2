#pragma once
// The thumb every slider of the app draws, like a platform's appearance setting for all sliders: a screen
// sets it when it comes on screen and it holds for every slider until another screen sets its own. Sliders
// read `thumbSource` and `thumbSize`; an empty source means the default thumb. QML: the singleton
// `SliderAppearance`. Main thread.

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessarune::ui {

// An image resource of `imageSize` points drawn as a thumb: scaled by the smaller of 35 / w and 40 / h.
QSizeF thumbSizeForImage(QSizeF imageSize);

class SliderAppearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString thumbSource READ thumbSource NOTIFY changed FINAL)
    Q_PROPERTY(QSizeF thumbSize READ thumbSize NOTIFY changed FINAL)

public:
    // A symbol shown as a thumb takes this size.
    static constexpr double symbolThumbSide = 24.0;

    static SliderAppearance &appearance();
    static SliderAppearance *create(QQmlEngine *, QJSEngine *);

    QString thumbSource() const { return m_thumbSource; }
    QSizeF thumbSize() const { return m_thumbSize; }

    // The image resource `name` (resources/images/<name>.png), scaled by thumbSizeForImage; when it is
    // missing, the default thumb.
    Q_INVOKABLE void setThumbImageResource(const QString &name);
    // The system symbol `name`, white; the default thumb when there is no icon of that name.
    Q_INVOKABLE void setThumbSymbol(const QString &name);
    Q_INVOKABLE void setDefaultThumb();

signals:
    void changed();

private:
    SliderAppearance() = default;
    void set(const QString &source, QSizeF size);

    QString m_thumbSource;
    QSizeF m_thumbSize;
};

} // namespace tessarune::ui
