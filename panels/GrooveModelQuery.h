#pragma once
// The user grooves of a model context for views: every record, in the store's order, kept current by a
// live query, so a saved groove shows at once and a deleted one drops out. Main thread.

#include "engine/model/GrooveModel.h"
#include "platform/store/LiveQuery.h"
#include "platform/store/ModelContext.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class GrooveModelQuery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessarune::store::ModelContext *modelContext READ modelContext WRITE setModelContext NOTIFY
                   modelContextChanged)
    Q_PROPERTY(QStringList names READ names NOTIFY recordsChanged)
    Q_PROPERTY(int count READ count NOTIFY recordsChanged)

public:
    explicit GrooveModelQuery(QObject *parent = nullptr);
    ~GrooveModelQuery() override;

    tessarune::store::ModelContext *modelContext() const { return m_context; }
    void setModelContext(tessarune::store::ModelContext *context);

    QStringList names() const;
    int count() const { return int(m_models.size()); }
    const GrooveModel *grooveAt(int row) const;

    // Deletes that row's record from the context; the row goes when the query fetches again.
    Q_INVOKABLE bool deleteGroove(int row);

signals:
    void modelContextChanged();
    void recordsChanged();

private:
    void reload();

    QPointer<tessarune::store::ModelContext> m_context;
    std::unique_ptr<tessarune::store::LiveQuery> m_query;
    std::vector<GrooveModel> m_models;
};
