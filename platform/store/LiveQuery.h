#pragma once
// All usable records of a context, kept current: after every insert or delete it fetches again and tells
// its watchers. No filter, no sort order: records come in the order they were inserted. Main thread only.

#include "platform/store/ModelContext.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace tessarune::store {

class LiveQuery : public QObject
{
    Q_OBJECT

public:
    explicit LiveQuery(ModelContext &context, QObject *parent = nullptr);

    const std::vector<StoredRecord> &records() const { return m_records; }

signals:
    void recordsChanged();

private:
    void refresh();

    QPointer<ModelContext> m_context;
    std::vector<StoredRecord> m_records;
};

} // namespace tessarune::store
