#pragma once
// Decides at start-up whether to ask the player for a review, counting launches in the user defaults, and
// passes the request on to the platform when the player agrees. QML: the singleton `AppReviewManager`.
// Main thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QSettings;
class QWindow;

class AppReviewManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    const QString launchCountKey = QStringLiteral("appLaunchCount");
    const QString lastVersionPromptedForReviewKey = QStringLiteral("lastVersionPromptedForReview");
    const QString lastLaunchedVersionKey = QStringLiteral("lastLaunchedVersion");

    // Launch counts that ask, as bits: 2, 3, 5, 6, 8, 9, 11, 13, 15, 17 and 19.
    static constexpr unsigned promptMask = 0xAAB6C;

    // Where the platform's review request goes; gets the first window of the app, or none.
    using ReviewRequester = std::function<void(QWindow *scene)>;

    // The process's one instance: the app's user defaults, the build's version, the review stand-in.
    static AppReviewManager &shared();
    static AppReviewManager *create(QQmlEngine *, QJSEngine *);

    // For tests: any settings store, any version (none = the build carries no version).
    AppReviewManager(QSettings &defaults, std::optional<QString> version, ReviewRequester requester);

    // Counts this launch and answers whether to ask now.
    Q_INVOKABLE bool shouldRequestReview();
    // Marks this version as asked and passes the request on.
    Q_INVOKABLE void requestReview();

    static bool launchCountPrompts(int launchCount);

private:
    void storeVersion(const QString &key);

    QSettings &m_defaults;
    std::optional<QString> m_version;
    ReviewRequester m_requester;
};
