#pragma once
// Stand-in for the app store's review request. Linux has no store sheet to show, so the request is
// recorded (tests read it) and logged. Main thread.

class QWindow;

namespace tessarune {

class ReviewRequest
{
public:
    static ReviewRequest &shared();

    void requestReview(QWindow *scene);

    int requestCount() const { return m_count; }
    QWindow *lastScene() const { return m_lastScene; }
    void reset() { *this = ReviewRequest{}; }

private:
    int m_count = 0;
    QWindow *m_lastScene = nullptr;
};

} // namespace tessarune
