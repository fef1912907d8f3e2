#pragma once
// The audio-output plot: the last samples of a tapped node as one line across the item, in `color` on a
// clear background, -1 at the bottom edge and +1 at the top. While it is visible and has a source it is
// redrawn every frame; hidden, it asks for no frames. A scene-graph line strip with a flat-colour material.
// QML: `OutputPlot { source: ...; color: ... }`. Main thread; its node is updated on the render thread
// while the main thread waits.

#include "platform/ui/PlotSource.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSGGeometry>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tessarune::audio {
class OutputTap;
}

namespace tessarune::ui {


// The line's points for `count` samples over a width x height box (count >= 2); a sample that is not a
// number sits on the middle line, one beyond +-1 on the edge.
void fillPlotLine(const float *samples, int count, float width, float height, QSGGeometry::Point2D *points);

class OutputPlot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessarune::ui::PlotSource *source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit OutputPlot(QQuickItem *parent = nullptr);
    ~OutputPlot() override;

    PlotSource *source() const { return m_source; }
    void setSource(PlotSource *source);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Frames drawn so far (tests and benchmarks).
    Q_INVOKABLE int framesDrawn() const { return m_framesDrawn; }

signals:
    void sourceChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void nextFrame();

    QPointer<PlotSource> m_source;
    QColor m_color{Qt::cyan};
    std::vector<float> m_samples;
    int m_framesDrawn = 0;
};

} // namespace tessarune::ui
