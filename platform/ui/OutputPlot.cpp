/*
 * Turns a tap's latest samples into a line strip, and keeps itself running by a loop across two
 * threads. updatePaintNode copies the samples into m_samples, has fillPlotLine write them as
 * vertices, then queues nextFrame to the item's own thread, which calls update() and so brings
 * about the next updatePaintNode. The loop ends when the item is hidden or has no tap, and a new
 * source, a tapChanged signal or becoming visible starts it again.
 */
#include "platform/ui/OutputPlot.h"

#include "platform/audio/OutputTap.h"
#include "platform/ui/PlotSource.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

namespace tessarune::ui {

void fillPlotLine(const float *samples, int count, float width, float height, QSGGeometry::Point2D *points)
{
    // The first and last samples land on the two side edges: 4 samples over a width of 300 are 100
    // apart, at 0, 100, 200 and 300.
    const float step = count > 1 ? width / float(count - 1) : 0.0f;
    const float half = height * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float s = samples[i];
        // NaN is tested first because std::clamp would pass it through. With a height of 100, a
        // sample of 0.5 gives y = 50 - 25 = 25.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        points[i].set(float(i) * step, half - clamped * half);
    }
}

OutputPlot::OutputPlot(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

OutputPlot::~OutputPlot() = default;

void OutputPlot::setSource(PlotSource *source)
{
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &PlotSource::tapChanged, this, &QQuickItem::update);
    update();
    emit sourceChanged();
}

void OutputPlot::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void OutputPlot::itemChange(ItemChange change, const ItemChangeData &value)
{
    // nextFrame stops asking while the item is hidden, so showing it has to start the loop again.
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    QQuickItem::itemChange(change, value);
}

void OutputPlot::nextFrame()
{
    if (isVisible() && m_source && m_source->tap())
        update();
}

QSGNode *OutputPlot::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const std::shared_ptr<const audio::OutputTap> tap = m_source ? m_source->tap() : nullptr;
    if (!tap || width() < 1 || height() < 1) {
        delete old;
        return nullptr;
    }

    auto *node = static_cast<QSGGeometryNode *>(old);
    const int count = tap->length();
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), count);
        geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
        geometry->setLineWidth(1);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGFlatColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // A new tap may have another length; the node is kept and only its vertices are reallocated.
    if (node->geometry()->vertexCount() != count)
        node->geometry()->allocate(count);
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != m_color) {
        material->setColor(m_color);
        node->markDirty(QSGNode::DirtyMaterial);
    }

    m_samples.resize(std::size_t(count));
    tap->latest(m_samples.data());
    fillPlotLine(m_samples.data(), count, float(width()), float(height()), node->geometry()->vertexDataAsPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    ++m_framesDrawn;

    // One frame each display frame while shown: ask again once this one is done.
    QMetaObject::invokeMethod(this, &OutputPlot::nextFrame, Qt::QueuedConnection);
    return node;
}

} // namespace tessarune::ui
