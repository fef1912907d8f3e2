/*
 * Holds a decoded copy of the live query's records and rebuilds it whole on every change. Names,
 * count and rows all come from that copy, so they agree with each other.
 */
#include "panels/GrooveModelQuery.h"

GrooveModelQuery::GrooveModelQuery(QObject *parent)
    : QObject(parent)
{
}

GrooveModelQuery::~GrooveModelQuery() = default;

void GrooveModelQuery::setModelContext(tessarune::store::ModelContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    // Destroying the old query also ends its connection to reload.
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
    m_models = m_query ? grooveModels(*m_query) : std::vector<GrooveModel>{};
    emit recordsChanged();
}

QStringList GrooveModelQuery::names() const
{
    QStringList names;
    for (const GrooveModel &model : m_models)
        names << model.name();
    return names;
}

// The pointer leads into m_models and is good only until the next reload.
const GrooveModel *GrooveModelQuery::grooveAt(int row) const
{
    return row >= 0 && row < count() ? &m_models[std::size_t(row)] : nullptr;
}

// False for a row out of range or a context that is gone.
bool GrooveModelQuery::deleteGroove(int row)
{
    const GrooveModel *model = grooveAt(row);
    return model && m_context && m_context->deleteRecord(model->id());
}
