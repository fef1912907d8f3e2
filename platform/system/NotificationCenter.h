#pragma once
// An app-wide notification centre: posting a name delivers it synchronously, on the posting thread, to
// every observer of that name. Notifications carry no object and no payload. Main thread.

#include <QObject>
#include <QString>

namespace tessarune {

class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    static NotificationCenter &defaultCenter();

    void post(const QString &name) { emit posted(name); }

    // Observers connect here (directly, so delivery is synchronous) and filter by name.
signals:
    void posted(const QString &name);
};

} // namespace tessarune
