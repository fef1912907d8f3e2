#pragma once
// The saved grooves' store as the views see it: the app's model context, handed over once before any view
// is made. QML: the singleton `GrooveStore`, whose `modelContext` the root view passes to the groove views.
// Main thread.

#include "platform/store/ModelContext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

// The store's context type, known to QML by name so views can hold it as a typed property.
struct ModelContextForeign
{
    Q_GADGET
    QML_FOREIGN(tessarune::store::ModelContext)
    QML_NAMED_ELEMENT(ModelContext)
    QML_UNCREATABLE("The app's store makes its context")
};

class GrooveStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tessarune::store::ModelContext *modelContext READ modelContext NOTIFY modelContextChanged)

public:
    static GrooveStore &shared();
    static GrooveStore *create(QQmlEngine *, QJSEngine *);

    tessarune::store::ModelContext *modelContext() const { return m_context; }
    void setModelContext(tessarune::store::ModelContext *context);

signals:
    void modelContextChanged();

private:
    GrooveStore() = default;

    QPointer<tessarune::store::ModelContext> m_context;
};
