/*
 * Files cells by position, so a play-head move looks up one key instead of asking every cell. A
 * cell joins its engine's tracker once it has an engine, a row and an index, in whatever order QML
 * sets them. On a new position the tracker gathers the engine's flags, asks playHeadShows whether
 * anything may light, and switches cells through setActive. The set lit by one move is kept for
 * the next.
 */
#include "shell/StepHighlight.h"

#include "engine/AudioManager.h"
#include "shell/StepEditorRules.h"

StepHighlight::StepHighlight(QObject *parent) : QObject(parent) {}

StepHighlight::~StepHighlight()
{
    if (m_tracker)
        m_tracker->detach(this);
}

NQAudioManager *StepHighlight::engine() const
{
    return m_engine.data();
}

void StepHighlight::setEngine(NQAudioManager *engine)
{
    if (m_engine == engine)
        return;
    m_engine = engine;
    reattach();
    emit engineChanged();
}

void StepHighlight::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    reattach();
    emit rowChanged();
}

void StepHighlight::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    reattach();
    emit indexChanged();
}

void StepHighlight::setActive(bool active)
{
    if (m_isActive == active)
        return;
    m_isActive = active;
    emit isActiveChanged();
}

void StepHighlight::reattach()
{
    if (m_tracker)
        m_tracker->detach(this);
    // Both start at -1, so a cell stays unregistered while QML is still filling in its properties.
    const bool placed = m_row >= 0 && m_index >= 0;
    m_tracker = m_engine && placed ? &shell::PlayHeadTracker::of(*m_engine) : nullptr;
    if (m_tracker)
        m_tracker->attach(this);
}

namespace shell {

PlayHeadTracker &PlayHeadTracker::of(NQAudioManager &engine)
{
    // The tracker is a direct child of the engine, so the search finds the one made earlier and
    // needs no separate registry.
    if (auto *tracker = engine.findChild<PlayHeadTracker *>(QString(), Qt::FindDirectChildrenOnly))
        return *tracker;
    // The constructor passes the engine as parent, and the engine deletes the tracker with its
    // other children.
    return *new PlayHeadTracker(engine);
}

// Starting from the engine's present position means a first signal that repeats it changes no
// cell.
PlayHeadTracker::PlayHeadTracker(NQAudioManager &engine) : QObject(&engine), m_engine(engine), m_last(engine.displayBarBeat())
{
    connect(&engine, &NQAudioManager::displayBarBeatChanged, this, &PlayHeadTracker::playHeadMoved);
}

void PlayHeadTracker::attach(StepHighlight *cell)
{
    // The multi-hash keeps several cells at the same position, and they light together.
    m_cells.insert(keyOf(cell->row(), cell->index()), cell);
}

void PlayHeadTracker::detach(StepHighlight *cell)
{
    m_cells.remove(keyOf(cell->row(), cell->index()), cell);
    m_lit.removeAll(cell);
}

void PlayHeadTracker::playHeadMoved()
{
    const DisplayBarBeat at = m_engine.displayBarBeat();
    if (at == m_last)
        return; // the cells react to a new position only
    m_last = at;

    const int channel = m_engine.selectedChannel();
    const auto &active = m_engine.activeChannelArray();
    PlayHeadFlags flags;
    // The range is tested before the subscript; a channel outside the list counts as inactive.
    flags.selectedChannelActive = channel >= 0 && channel < active.size() && active[channel];
    flags.isPlayButtonOn = m_engine.isPlayButtonOn();
    flags.selectedChannel = channel;
    flags.isGateMode = m_engine.isGateMode();
    flags.isTouching = m_engine.isTouching();
    flags.isHold = m_engine.isHold();
    flags.isGyroOn = m_engine.isGyroOn();

    QList<StepHighlight *> lit;
    // Bar is matched with row and beat with index: bar 2, beat 3 looks up 2 * 64 + 3 = 131.
    // Indexes below 64 keep the rows' keys apart.
    if (playHeadShows(flags))
        lit = m_cells.values(keyOf(at.bar, at.beat));
    // When the rule says no, lit is empty and this loop darkens everything lit by the last move.
    for (StepHighlight *cell : std::as_const(m_lit))
        if (!lit.contains(cell))
            cell->setActive(false);
    for (StepHighlight *cell : std::as_const(lit))
        cell->setActive(true);
    m_lit = lit;
}

} // namespace shell
