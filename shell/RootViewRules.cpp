/*
 * Forwards each QML call to a free function in the shell namespace and holds no state, so the
 * rules themselves stay plain C++.
 */
#include "shell/RootViewRules.h"

#include "shell/LayerSelection.h"
#include "shell/RotateHint.h"

// QML hands enum values over as ints. The cast checks no range, so an unknown number reaches the
// rule as it is.
QString RootViewRules::screenView(int screenType) const
{
    return shell::screenViewFor(ScreenType(screenType));
}

QString RootViewRules::bottomView(int bottomPanel) const
{
    return shell::bottomViewFor(BottomPanel(bottomPanel));
}

bool RootViewRules::showsGridBackdrop(int screenType) const
{
    return shell::showsGridBackdrop(ScreenType(screenType));
}

double RootViewRules::hintTextScale(double roll) const
{
    return shell::hintTextScale(roll);
}

double RootViewRules::hintTextRotation(double pitch) const
{
    return shell::hintTextRotation(pitch);
}

double RootViewRules::hintImageRotation(double pitch) const
{
    return shell::hintImageRotation(pitch);
}
