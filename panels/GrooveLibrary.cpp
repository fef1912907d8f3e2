/*
 * Serves the QML groove views from the shared GrooveManager, reading its lists afresh on each
 * call. Both ways of placing a groove end in place(), which signals only when the slot was really
 * replaced. Saving is split in two: the groove is taken at once and stored by a job posted to the
 * conductor's clock.
 */
#include "panels/GrooveLibrary.h"

#include "engine/AudioManager.h"
#include "engine/model/GrooveManager.h"
#include "panels/GrooveModelQuery.h"
#include "panels/GroovePlacement.h"
#include "panels/UserGrooveSave.h"
#include "platform/dispatch/Clock.h"

#include <QPointer>
#include <QQmlEngine>
#include <QSettings>

namespace {

QStringList namesOf(const std::vector<GroovePtr> &grooves)
{
    QStringList names;
    // A null entry gives an empty name instead of being skipped, so list positions stay equal to
    // groove indexes.
    for (const GroovePtr &groove : grooves)
        names << (groove ? groove->name : QString());
    return names;
}

} // namespace

GrooveLibrary &GrooveLibrary::shared()
{
    static GrooveLibrary *library = new GrooveLibrary; // lives as long as the QML engines that hold it
    return *library;
}

GrooveLibrary *GrooveLibrary::create(QQmlEngine *, QJSEngine *)
{
    GrooveLibrary *library = &shared();
    // Without this the QML engine would own the singleton and delete it on shutdown, while
    // shared() went on returning it.
    QQmlEngine::setObjectOwnership(library, QQmlEngine::CppOwnership);
    return library;
}

QStringList GrooveLibrary::slotNames() const
{
    return namesOf(GrooveManager::shared().grooveArr);
}

QStringList GrooveLibrary::factoryNames() const
{
    return namesOf(GrooveManager::shared().fullListGrooveArr);
}

void GrooveLibrary::place(NQAudioManager *conductor, int slot, const Groove &groove)
{
    if (conductor && placeGrooveInSlot(*conductor, slot, groove))
        emit slotsChanged();
}

void GrooveLibrary::placeFactoryGroove(NQAudioManager *conductor, int slot, int index)
{
    const auto &factory = GrooveManager::shared().fullListGrooveArr;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index >= 0 && std::size_t(index) < factory.size())
        place(conductor, slot, *factory[std::size_t(index)]);
}

void GrooveLibrary::placeUserGroove(NQAudioManager *conductor, int slot, GrooveModelQuery *query, int row)
{
    // The temporary Groove lives until the end of the statement, long enough for place() to use
    // the reference.
    if (const GrooveModel *model = query ? query->grooveAt(row) : nullptr)
        place(conductor, slot, *model->makeGroove());
}

void GrooveLibrary::saveUserGroove(NQAudioManager *conductor, tessarune::store::ModelContext *context)
{
    if (!conductor || !context)
        return;
    // The state of the moment of the tap; the number is drawn when it is stored, so two quick taps
    // still make two names.
    Groove groove = currentGroove(*conductor);
    // Becomes null if the context is destroyed before the job runs; the groove is then dropped.
    QPointer<tessarune::store::ModelContext> target(context);
    conductor->clock().post([target, groove = std::move(groove)]() mutable {
        if (!target)
            return;
        // The leading :: below picks the free function; without it the name would find this
        // class's own member.
        QSettings defaults;
        ::saveUserGroove(std::move(groove), *target, defaults);
    });
}
