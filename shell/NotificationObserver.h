#pragma once
// QML's view of the notification centre: `NotificationObserver { name: "..."; onReceived: ... }` fires
// once per post of that name while the observer exists. `post(name)` is there for tests and tools.
// Main thread.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotificationObserver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)

public:
    explicit NotificationObserver(QObject *parent = nullptr);

    Q_INVOKABLE void post(const QString &name) const;

signals:
    void nameChanged();
    void received();

private:
    QString m_name;
};
