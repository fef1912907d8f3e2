/*
 * Gives C++ and QML the same object, created on first use and never deleted, with ownership kept
 * from the QML engine.
 */
#include "platform/ui/SegmentedControlAppearance.h"

#include <QQmlEngine>

namespace tessarune::ui {

SegmentedControlAppearance &SegmentedControlAppearance::appearance()
{
    static SegmentedControlAppearance *look = new SegmentedControlAppearance;
    return *look;
}

SegmentedControlAppearance *SegmentedControlAppearance::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&appearance(), QJSEngine::CppOwnership);
    return &appearance();
}

} // namespace tessarune::ui
