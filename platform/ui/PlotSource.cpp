/*
 * Holds a shared reference to the current tap and signals each setTap, even with the same tap.
 */
#include "platform/ui/PlotSource.h"

#include "platform/audio/OutputTap.h"

namespace tessarune::ui {

PlotSource::PlotSource(QObject *parent) : QObject(parent) {}

PlotSource::~PlotSource() = default;

void PlotSource::setTap(std::shared_ptr<const audio::OutputTap> tap)
{
    m_tap = std::move(tap);
    emit tapChanged();
}

} // namespace tessarune::ui
