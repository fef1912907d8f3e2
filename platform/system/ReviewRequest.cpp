/*
 * Keeps a running count and the latest window in one process-wide object, and logs each request.
 */
#include "platform/system/ReviewRequest.h"

#include <QtDebug>

namespace tessarune {

ReviewRequest &ReviewRequest::shared()
{
    static ReviewRequest request;
    return request;
}

void ReviewRequest::requestReview(QWindow *scene)
{
    ++m_count;
    m_lastScene = scene;
    qInfo("review request: this platform has no store review sheet; request recorded");
}

} // namespace tessarune
