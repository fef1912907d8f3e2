/*
 * Maps navigation values to QML type names by scanning small fixed tables from the top, with an
 * empty string for values not listed. Screens and bottom panels are separate enums:
 * ScreenType::mutes has no view, while BottomPanel::mutes gives MutesView.
 */
#include "shell/LayerSelection.h"

#include <array>
#include <utility>

namespace shell {

QString screenViewFor(ScreenType screen)
{
    // Keep the 10 in step with the rows: too many fail to compile, too few leave a zeroed row with
    // a null name.
    static const std::array<std::pair<ScreenType, const char *>, 10> order{{
        {ScreenType::tempo, "TempoView"},
        {ScreenType::selectSound, "SelectSoundView"},
        {ScreenType::gateView, "GateView"},
        {ScreenType::fx, "FxView"},
        {ScreenType::mixer, "MixerView"},
        {ScreenType::scale, "ScaleView"},
        {ScreenType::loop, "LoopView"},
        {ScreenType::grooveList, "GrooveListView"},
        {ScreenType::box, "VaruzBoxView"},
        {ScreenType::shakeMenu, "ShakeMenuView"},
    }};
    for (const auto &[candidate, view] : order)
        if (candidate == screen)
            return QString::fromLatin1(view);
    return {};
}

QString bottomViewFor(BottomPanel panel)
{
    static const std::array<std::pair<BottomPanel, const char *>, 3> order{{
        {BottomPanel::mutes, "MutesView"},
        {BottomPanel::fx, "BottomFxView"},
        {BottomPanel::groove, "SelectGrooveView"},
    }};
    for (const auto &[candidate, view] : order)
        if (candidate == panel)
            return QString::fromLatin1(view);
    return {};
}

bool showsGridBackdrop(ScreenType screen)
{
    // selectSound has the backdrop and a view of its own at once.
    return screen == ScreenType::grid || screen == ScreenType::mutes || screen == ScreenType::selectSound;
}

} // namespace shell
