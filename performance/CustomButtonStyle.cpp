/*
 * Updates both copies of the press state before signalling, so handlers read the new value, then
 * follows the change signal with a press or release.
 */
#include "performance/CustomButtonStyle.h"

void CustomButtonStyle::setIsPressed(bool value)
{
    if (value == m_isPressed)
        return; // not a change
    m_isPressed = value;
    const bool previous = m_isPressedWrapper;
    m_isPressedWrapper = value;
    emit isPressedChanged();
    if (!previous && value)
        emit pressed();
    else if (previous && !value)
        emit released();
}
