#include "panels/GrooveModelQuery.h"

GrooveModelQuery::GrooveModelQuery(QObject *parent)
    : QAbstractListModel(parent)
{
}

GrooveModelQuery::~GrooveModelQuery() = default;

void GrooveModelQuery::setModelContext(tessarune::store::ModelContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    m_query.reset();
    if (context) {
        m_query = std::make_unique<tessarune::store::LiveQuery>(*context);
        connect(m_query.get(), &tessarune::store::LiveQuery::recordsChanged, this, &GrooveModelQuery::reload);
    }
    reload();
    emit modelContextChanged();
}

void GrooveModelQuery::reload()
{
    const int before = count();
    beginResetModel();
    m_models = m_query ? grooveModels(*m_query) : std::vector<GrooveModel>{};
    endResetModel();
    if (count() != before)
        emit countChanged();
}

const GrooveModel *GrooveModelQuery::grooveAt(int row) const
{
    return row >= 0 && row < count() ? &m_models[std::size_t(row)] : nullptr;
}

bool GrooveModelQuery::deleteGroove(int row)
{
    const GrooveModel *model = grooveAt(row);
    return model && m_context && m_context->deleteRecord(model->id());
}

int GrooveModelQuery::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GrooveModelQuery::data(const QModelIndex &index, int role) const
{
    const GrooveModel *model = grooveAt(index.row());
    if (!model || index.column() != 0 || role != NameRole)
        return {};
    return model->name();
}

QHash<int, QByteArray> GrooveModelQuery::roleNames() const
{
    return {{NameRole, "name"}};
}
