#pragma once
// What an OutputPlot draws: an output tap's last samples. Whoever owns the tap (and hangs it on the audio
// engine) hands it over with setTap; the plot takes its own reference at each frame. Main thread.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessarune::audio {
class OutputTap;
}

namespace tessarune::ui {

class PlotSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A plot source comes from the view that owns the tap")

public:
    explicit PlotSource(QObject *parent = nullptr);
    ~PlotSource() override;

    std::shared_ptr<const audio::OutputTap> tap() const { return m_tap; }
    void setTap(std::shared_ptr<const audio::OutputTap> tap);

signals:
    void tapChanged();

private:
    std::shared_ptr<const audio::OutputTap> m_tap;
};

} // namespace tessarune::ui
