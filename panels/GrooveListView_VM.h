#pragma once
// The groove library's own state: the slot a tapped groove goes into. A new one each time the library
// opens, so the target starts at slot 0. Main thread.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class GrooveListView_VM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectdSlot READ selectdSlot WRITE setSelectdSlot NOTIFY selectdSlotChanged)

public:
    using QObject::QObject;

    int selectdSlot() const { return m_selectdSlot; }
    void setSelectdSlot(int value);

signals:
    void selectdSlotChanged();

private:
    int m_selectdSlot = 0;
};
