#pragma once
// The live touches of the touch surface, by the id the gesture gives each touch, and the first three of them
// as `touchArr`. Which touch comes first follows the map's own order (by id), not the order the fingers
// landed in: where the platform reuses a lifted touch's id, a new finger can come before older ones and the
// points handed on swap places. Main thread.

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <map>

class VaskBoltViewWithIos18_VM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Three entries, a point or null each; the filled ones come first.
    Q_PROPERTY(QVariantList touchArr READ touchArrVariant NOTIFY touchArrChanged)

public:
    using TouchArr = std::array<std::optional<QPointF>, 3>;

    explicit VaskBoltViewWithIos18_VM(QObject *parent = nullptr);

    // Touch location in the surface's own points, by touch id.
    std::map<qint64, QPointF> dict;

    const TouchArr &touchArr() const { return m_touchArr; }
    QVariantList touchArrVariant() const;

    // touchArr = the first three values of dict in its iteration order, then empty entries.
    void updateTouches();

signals:
    void touchArrChanged();

private:
    TouchArr m_touchArr;
};
