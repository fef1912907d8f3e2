/*
 * Hands on the first three touches of the map as a fixed array and signals only when that array
 * changes.
 */
#include "performance/VaskBoltViewWithIos18_VM.h"

VaskBoltViewWithIos18_VM::VaskBoltViewWithIos18_VM(QObject *parent) : QObject(parent) {}

QVariantList VaskBoltViewWithIos18_VM::touchArrVariant() const
{
    QVariantList list;
    for (const std::optional<QPointF> &point : m_touchArr)
        list.append(point ? QVariant(*point) : QVariant());
    return list;
}

void VaskBoltViewWithIos18_VM::updateTouches()
{
    // Touches 3 and 7 give their two points and one empty entry.
    TouchArr next;
    auto it = dict.begin();
    for (std::optional<QPointF> &entry : next) {
        if (it == dict.end())
            break;
        entry = it->second;
        ++it;
    }
    if (next == m_touchArr)
        return;
    m_touchArr = next;
    emit touchArrChanged();
}
