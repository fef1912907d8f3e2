#pragma once
// A pad's button style: reports the button's press and its release, once each, as the press state
// changes (not for its first value). QML: `CustomButtonStyle { isPressed: button.pressed; onPressed: ...;
// onReleased: ... }`. Main thread.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CustomButtonStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The button's pressed state, as its configuration gives it.
    Q_PROPERTY(bool isPressed READ isPressed WRITE setIsPressed NOTIFY isPressedChanged)
    // The last pressed state the style saw.
    Q_PROPERTY(bool isPressedWrapper READ isPressedWrapper NOTIFY isPressedChanged)

public:
    using QObject::QObject;

    bool isPressed() const { return m_isPressed; }
    void setIsPressed(bool value);
    bool isPressedWrapper() const { return m_isPressedWrapper; }

signals:
    void pressed();
    void released();
    void isPressedChanged();

private:
    bool m_isPressed = false;
    bool m_isPressedWrapper = false;
};
