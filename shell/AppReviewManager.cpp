/*
 * Keeps the launch count and the last prompted version in QSettings and works out from them
 * whether to ask. shouldRequestReview counts and decides; requestReview records the version and
 * calls the platform through the injected requester.
 */
#include "shell/AppReviewManager.h"

#include "platform/system/ReviewRequest.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QWindow>

AppReviewManager &AppReviewManager::shared()
{
    static QSettings *defaults = new QSettings;
    static AppReviewManager *manager = new AppReviewManager(
        *defaults,
        QStringLiteral(TESSARUNE_VERSION).isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral(TESSARUNE_VERSION)),
        [](QWindow *scene) { tessarune::ReviewRequest::shared().requestReview(scene); });
    return *manager;
}

AppReviewManager *AppReviewManager::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

AppReviewManager::AppReviewManager(QSettings &defaults, std::optional<QString> version, ReviewRequester requester)
    : m_defaults(defaults), m_version(std::move(version)), m_requester(std::move(requester))
{
}

bool AppReviewManager::launchCountPrompts(int launchCount)
{
    // The range check keeps the shift inside the mask. For 6, 0xAAB6C >> 6 is 0x2AAD, whose lowest
    // bit is 1, so it asks; for 4 the result 0xAAB6 is even, so it does not.
    return launchCount >= 0 && launchCount <= 19 && ((promptMask >> unsigned(launchCount)) & 1u) != 0;
}

void AppReviewManager::storeVersion(const QString &key)
{
    if (m_version)
        m_defaults.setValue(key, *m_version);
    else
        m_defaults.remove(key);
}

bool AppReviewManager::shouldRequestReview()
{
    // A missing count reads as 0, so the first launch is 1. Each call adds one, so call this once
    // per launch.
    const int launchCount = m_defaults.value(launchCountKey).toInt() + 1;
    m_defaults.setValue(launchCountKey, launchCount);

    // The count starts again with each new version, but only once a version was ever recorded.
    if (m_defaults.contains(lastLaunchedVersionKey)
        && (!m_version || m_defaults.value(lastLaunchedVersionKey).toString() != *m_version)) {
        m_defaults.setValue(launchCountKey, 0);
        storeVersion(lastLaunchedVersionKey);
        return false;
    }
    if (m_version && m_defaults.contains(lastVersionPromptedForReviewKey)
        && m_defaults.value(lastVersionPromptedForReviewKey).toString() == *m_version)
        return false;
    // A true answer does not mark the version as prompted: without requestReview, count 2 and then
    // count 3 both ask.
    return launchCountPrompts(launchCount);
}

void AppReviewManager::requestReview()
{
    // Recorded before the window check, so a version counts as prompted even when no window can
    // take the request.
    storeVersion(lastVersionPromptedForReviewKey);
    const QWindowList scenes = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                   ? QGuiApplication::topLevelWindows()
                                   : QWindowList{};
    if (!scenes.isEmpty() && m_requester)
        m_requester(scenes.first());
}
