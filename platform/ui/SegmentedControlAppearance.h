#pragma once
// The look every segmented control of the app takes, set once at start-up (like a platform's appearance
// proxy) and read by the views that draw segmented controls. QML: the singleton
// `SegmentedControlAppearance`. Main thread.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessarune::ui {

class SegmentedControlAppearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor selectedSegmentTintColor MEMBER selectedSegmentTintColor NOTIFY changed)
    Q_PROPERTY(QColor selectedTitleColor MEMBER selectedTitleColor NOTIFY changed)
    Q_PROPERTY(QColor normalTitleColor MEMBER normalTitleColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor NOTIFY changed)

public:
    static SegmentedControlAppearance &appearance();
    static SegmentedControlAppearance *create(QQmlEngine *, QJSEngine *);

    // Plain platform defaults until the app sets its own.
    QColor selectedSegmentTintColor{Qt::white};
    QColor selectedTitleColor{Qt::black};
    QColor normalTitleColor{Qt::black};
    QColor backgroundColor{Qt::transparent};

signals:
    void changed();

private:
    SegmentedControlAppearance() = default;
};

} // namespace tessarune::ui
