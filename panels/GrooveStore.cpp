/*
 * Gives C++ and QML one shared store object and announces a model context only when it differs
 * from the one held.
 */
#include "panels/GrooveStore.h"

#include <QQmlEngine>

GrooveStore &GrooveStore::shared()
{
    static GrooveStore *store = new GrooveStore; // lives as long as the QML engines that hold it
    return *store;
}

GrooveStore *GrooveStore::create(QQmlEngine *, QJSEngine *)
{
    GrooveStore *store = &shared();
    // Without this the QML engine could delete the object that shared() still hands out.
    QQmlEngine::setObjectOwnership(store, QQmlEngine::CppOwnership);
    return store;
}

void GrooveStore::setModelContext(tessarune::store::ModelContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit modelContextChanged();
}
