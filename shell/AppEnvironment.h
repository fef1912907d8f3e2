#pragma once
// Values the app publishes to every view: the window size (`mainWindowSize`), whether this is a
// phone/tablet app on a desktop computer, and the tablet inset. QML: the singleton `AppEnvironment`.
// Main thread.

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class AppEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF mainWindowSize READ mainWindowSize WRITE setMainWindowSize NOTIFY mainWindowSizeChanged)
    Q_PROPERTY(bool isiOSAppOnMac READ isiOSAppOnMac CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(double contentInset READ contentInset CONSTANT)

public:
    static constexpr double tabletInset = 24.0;

    static AppEnvironment &shared();
    static AppEnvironment *create(QQmlEngine *, QJSEngine *);

    // Every read prints "iOS app on Mac!" or "not iOS on Mac!". On a desktop it is the size the window
    // set ((0, 0) before that); on a phone or tablet the main screen's size, whatever was set.
    QSizeF mainWindowSize() const;
    void setMainWindowSize(QSizeF size);

    bool isiOSAppOnMac() const;
    bool isTablet() const;
    double contentInset() const { return isTablet() ? tabletInset : 0.0; }

signals:
    void mainWindowSizeChanged();

private:
    AppEnvironment() = default;

    QSizeF m_mainWindowSize{0.0, 0.0};
};
