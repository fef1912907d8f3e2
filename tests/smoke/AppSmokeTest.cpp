// Starts the real app headless, lets it run, stops it the way a session manager would, and reads what it said.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppSmoke, RunsHeadlessForThreeSecondsAndStopsCleanlyOnSigterm)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    // Keep the user's real data folders out of reach.
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", home.path());

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TESSARUNE_EXE), {});
    ASSERT_TRUE(app.waitForStarted(10000)) << app.errorString().toStdString();

    // Still running after three seconds: it neither crashed nor quit on its own.
    EXPECT_FALSE(app.waitForFinished(3000)) << "the app ended early:\n" << app.readAll().toStdString();
    ASSERT_EQ(app.state(), QProcess::Running);

    app.terminate();
    const bool finished = app.waitForFinished(15000);
    if (!finished)
        app.kill();
    const QString output = QString::fromLocal8Bit(app.readAll());

    ASSERT_TRUE(finished) << "the app hung after SIGTERM:\n" << output.toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();

    static const QRegularExpression qmlProblem(
        QStringLiteral(R"(\.qml:\d+|QQmlApplicationEngine failed|is not a type|ReferenceError|TypeError)"));
    EXPECT_FALSE(qmlProblem.match(output).hasMatch()) << "QML reported a problem:\n" << output.toStdString();
    // The saved grooves' store was opened in the app's own data folder.
    EXPECT_TRUE(QFileInfo::exists(home.filePath("data/Tessarune/Tessarune/default.store"))) << output.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
