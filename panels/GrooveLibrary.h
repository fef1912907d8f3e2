#pragma once
// What the groove views do with grooves: the names of the six slots and of the factory grooves, placing a
// listed groove into a slot and saving the engine's groove as a user groove. QML: the singleton
// `GrooveLibrary`. Main thread.

#include "engine/AudioManager.h"
#include "panels/GrooveModelQuery.h"
#include "platform/store/ModelContext.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class GrooveLibrary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList slotNames READ slotNames NOTIFY slotsChanged)
    Q_PROPERTY(QStringList factoryNames READ factoryNames NOTIFY slotsChanged)

public:
    static GrooveLibrary &shared();
    static GrooveLibrary *create(QQmlEngine *, QJSEngine *);

    QStringList slotNames() const;
    QStringList factoryNames() const;

    // The factory groove at `index`, or the user groove at `row` of `query`, placed into `slot`.
    Q_INVOKABLE void placeFactoryGroove(NQAudioManager *conductor, int slot, int index);
    Q_INVOKABLE void placeUserGroove(NQAudioManager *conductor, int slot, GrooveModelQuery *query, int row);

    // Takes the engine's groove as it is now and, a moment later on the main queue, stores it as the next
    // "User_<n>" and counts it under "NumberOfGrooveUserSave".
    Q_INVOKABLE void saveUserGroove(NQAudioManager *conductor, tessarune::store::ModelContext *context);

signals:
    void slotsChanged();

private:
    GrooveLibrary() = default;
    void place(NQAudioManager *conductor, int slot, const Groove &groove);
};
