/*
 * Connects each observer to the default centre once, at construction, and compares every post with
 * the current name, so renaming needs no new connection.
 */
#include "shell/NotificationObserver.h"

#include "platform/system/NotificationCenter.h"

NotificationObserver::NotificationObserver(QObject *parent) : QObject(parent)
{
    connect(&tessarune::NotificationCenter::defaultCenter(), &tessarune::NotificationCenter::posted, this,
            [this](const QString &posted) {
                // An unset name matches nothing, not even a post whose name is empty.
                if (!m_name.isEmpty() && posted == m_name)
                    emit received();
            });
}

void NotificationObserver::post(const QString &name) const
{
    tessarune::NotificationCenter::defaultCenter().post(name);
}
