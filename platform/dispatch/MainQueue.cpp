#include "platform/dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace tessarune {

MainQueue &MainQueue::shared()
{
    // A child of the application, so pending timers go with it at exit.
    static MainQueue *queue = [] {
        auto *q = new MainQueue;
        if (auto *app = QCoreApplication::instance()) {
            q->moveToThread(app->thread());
            q->setParent(app);
        }
        return q;
    }();
    return *queue;
}

MainQueue::MainQueue() = default;

void MainQueue::post(Work work)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
        wake = !m_wakeScheduled;
        m_wakeScheduled = true;
    }
    if (wake)
        QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
}

void MainQueue::postAfter(std::chrono::milliseconds delay, Work work)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, work = std::move(work)]() mutable {
        timer->deleteLater();
        post(std::move(work));
    });
    timer->start(delay);
}

int MainQueue::drain()
{
    int ran = 0;
    for (;;) {
        Work next;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.empty()) {
                m_wakeScheduled = false;
                return ran;
            }
            next = std::move(m_pending.front());
            m_pending.pop_front();
        }
        next();
        ++ran;
    }
}

} // namespace tessarune
