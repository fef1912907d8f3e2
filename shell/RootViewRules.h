#pragma once
// The root view's rules for QML: layer selection, the rotate hint's motion, console lines. QML: the
// singleton `RootViewRules`. Main thread.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class RootViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Arguments are ScreenType / BottomPanel values.
    Q_INVOKABLE QString screenView(int screenType) const;
    Q_INVOKABLE QString bottomView(int bottomPanel) const;
    Q_INVOKABLE bool showsGridBackdrop(int screenType) const;

    Q_INVOKABLE double hintTextScale(double roll) const;
    Q_INVOKABLE double hintTextRotation(double pitch) const;
    Q_INVOKABLE double hintImageRotation(double pitch) const;
};
