/*
 * These tests check which sound settings program gets opened and what is said when there is none.
 * The search path and the launcher belong to `AppSettings` as a whole, so the fixture replaces
 * both before each test and clears them afterwards.
 */
#include "platform/system/AppSettings.h"
#include "platform/system/ConsoleLine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tessarune {
namespace {

class AppSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bin.isValid());
        // Only the temporary folder is searched, so programs installed on the machine cannot
        // change the result.
        AppSettings::setSearchPath({m_bin.path()});
        AppSettings::setLauncher([this](const QString &program, const QStringList &arguments) {
            m_started << program + " " + arguments.join(' ');
            return true;
        });
    }
    void TearDown() override
    {
        // The launcher holds a pointer to this fixture and must not outlive it.
        AppSettings::setLauncher({});
        AppSettings::setSearchPath({});
    }
    void install(const QString &name)
    {
        QFile program(m_bin.filePath(name));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        // Never run: the launcher only notes the command line.
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_bin;
    QStringList m_started;
};

TEST_F(AppSettingsTest, OpensTheSoundSettingsOnTheInputDevices)
{
    install("gnome-control-center");
    install("pavucontrol");
    EXPECT_TRUE(AppSettings::openSettingsPage());
    // Both programs are present, and exactly one is started.
    EXPECT_EQ(m_started, QStringList{m_bin.filePath("pavucontrol") + " --tab=4"});
}

TEST_F(AppSettingsTest, WithoutASettingsProgramItOnlySaysSo)
{
    QStringList lines;
    {
        ScopedConsoleCapture capture([&](const QString &line) { lines << line; });
        EXPECT_FALSE(AppSettings::openSettingsPage());
    }
    EXPECT_TRUE(m_started.isEmpty());
    EXPECT_EQ(lines, QStringList{"No settings page to open: no sound settings program is installed"});
}

} // namespace
} // namespace tessarune
