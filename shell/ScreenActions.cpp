#include "shell/ScreenActions.h"

#include "engine/model/PatternTypes.h"
#include "engine/model/ScaleType.h"
#include "platform/sequencer/SequencerTrack.h"
#include "shell/MenuRules.h"

namespace {

void showScreen(NQAudioManager &engine, ScreenType screen)
{
    engine.setScreenType(screen);
    engine.handleScreenChange();
}

} // namespace

void ScreenActions::screenToggle(NQAudioManager *engine, int screen) const
{
    if (!engine)
        return;
    showScreen(*engine, shell::screenToggled(engine->screenType(), ScreenType(screen)));
}

void ScreenActions::screenReset(NQAudioManager *engine) const
{
    if (engine && shell::screenResets(engine->screenType()))
        showScreen(*engine, ScreenType::grid);
}

void ScreenActions::panelToggle(NQAudioManager *engine, int panel) const
{
    if (engine)
        engine->setBottomPanel(shell::panelToggled(engine->bottomPanel(), BottomPanel(panel)));
}

void ScreenActions::gateAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsGateMode(!engine->isGateMode());
    engine->handleGateModeToggle();
    if (engine->isGateMode()) {
        if (engine->screenType() == ScreenType::mixer)
            showScreen(*engine, ScreenType::grid);
        engine->setSelectedChannel(kChannelCount - 1);
    } else if (engine->screenType() == ScreenType::gateView) {
        showScreen(*engine, ScreenType::grid);
    }
}

void ScreenActions::playAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsPlayButtonOn(!engine->isPlayButtonOn());
    // The track runs all along; starting the transport starts the groove at its first beat.
    if (engine->isPlayButtonOn())
        engine->sequencer().rewind();
}

void ScreenActions::tiltAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsGyroOn(!engine->isGyroOn());
    engine->handleGyroToggle();
}

bool ScreenActions::gateGlows(bool isGateMode, bool isTouching, bool isHold, bool lightTheGateButton) const
{
    return shell::gateGlows(isGateMode, isTouching, isHold, lightTheGateButton);
}

QString ScreenActions::scaleName(NQAudioManager *engine) const
{
    return engine ? displayName(engine->scale()) : QString();
}
