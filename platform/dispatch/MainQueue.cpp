/*
 * Hands work from other threads to the thread this object lives on. Posting appends to a locked
 * list and writes at most one wake-up byte per burst; the notifier on the reading end then drains
 * the list until it is empty.
 */
#include "platform/dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace tessarune {

MainQueue &MainQueue::shared()
{
    // A child of the application, so pending timers go with it at exit.
    static MainQueue *queue = [] {
        auto *q = new MainQueue;
        if (auto *app = QCoreApplication::instance()) {
            // The move comes first because a QObject must live in the same thread as its parent.
            q->moveToThread(app->thread());
            q->setParent(app);
        }
        return q;
    }();
    queue->listenOnMainThread();
    return *queue;
}

MainQueue::MainQueue()
{
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // no wake-ups: the work still runs at the next drain()
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
}

void MainQueue::listenOnMainThread()
{
    // The thread test comes first, so m_notifier is read only on the thread that sets it.
    if (QThread::currentThread() != thread() || m_notifier || m_wakeRead < 0)
        return;
    m_notifier = new QSocketNotifier(qintptr(m_wakeRead), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        // Empty the pipe before draining. The other way round, a byte written just after drain()
        // found the list empty would be swallowed and its work left waiting.
        while (::read(m_wakeRead, bytes, sizeof bytes) > 0) {
        }
        drain();
    });
}

MainQueue::~MainQueue()
{
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

void MainQueue::wake()
{
    if (m_wakeWrite < 0)
        return;
    const char byte = 1;
    // A full pipe holds a wake-up already.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &byte, 1);
}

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
        this->wake();
}

void MainQueue::postAfter(std::chrono::milliseconds delay, Work work)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, work = std::move(work)]() mutable {
        // Deleted later, since this runs inside the timer's own signal. The work then queues
        // behind whatever is already posted.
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
                // Cleared under the lock that saw the list empty, so the next post() writes a new
                // byte.
                m_wakeScheduled = false;
                return ran;
            }
            next = std::move(m_pending.front());
            m_pending.pop_front();
        }
        // Runs unlocked, so the work may post; what it adds runs in this same drain.
        next();
        ++ran;
    }
}

} // namespace tessarune
