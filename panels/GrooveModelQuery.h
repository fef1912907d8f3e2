#pragma once
// The user grooves of a model context as a list for views: every record, in the store's order, kept current
// by a live query, so a saved groove shows at once and a deleted one drops out. Role: `name`.
// Main thread.

#include "engine/model/GrooveModel.h"
#include "platform/store/LiveQuery.h"
#include "platform/store/ModelContext.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class GrooveModelQuery : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessarune::store::ModelContext *modelContext READ modelContext WRITE setModelContext NOTIFY
                   modelContextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1 };

    explicit GrooveModelQuery(QObject *parent = nullptr);
    ~GrooveModelQuery() override;

    tessarune::store::ModelContext *modelContext() const { return m_context; }
    void setModelContext(tessarune::store::ModelContext *context);

    int count() const { return int(m_models.size()); }
    const GrooveModel *grooveAt(int row) const;

    // Deletes that row's record from the context; the row goes when the query fetches again.
    Q_INVOKABLE bool deleteGroove(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void modelContextChanged();
    void countChanged();

private:
    void reload();

    QPointer<tessarune::store::ModelContext> m_context;
    std::unique_ptr<tessarune::store::LiveQuery> m_query;
    std::vector<GrooveModel> m_models;
};
