/*
 * Holds a full snapshot of the context's records, replaced on each didChange before recordsChanged
 * goes out, so watchers read the new state.
 */
#include "platform/store/LiveQuery.h"

namespace tessarune::store {

LiveQuery::LiveQuery(ModelContext &context, QObject *parent)
    : QObject(parent)
    , m_context(&context)
    , m_records(context.fetchAll())
{
    connect(&context, &ModelContext::didChange, this, &LiveQuery::refresh);
}

void LiveQuery::refresh()
{
    if (!m_context)
        return;
    m_records = m_context->fetchAll();
    emit recordsChanged();
}

} // namespace tessarune::store
