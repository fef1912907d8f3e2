/*
 * Looks for the resource folder afresh on each call and builds file paths on it; no result is
 * cached.
 */
#include "platform/system/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessarune {

QString resourceDirectory()
{
    // A set variable wins without a check that its folder exists, and the search below is then
    // skipped.
    const QString forced = qEnvironmentVariable("TESSARUNE_RESOURCES");
    if (!forced.isEmpty())
        return QDir(forced).absolutePath();

    const QDir exeDir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("resources"), QStringLiteral("../share/tessarune")}) {
        const QFileInfo info(exeDir.filePath(candidate));
        if (info.isDir())
            return info.canonicalFilePath();
    }
    return {};
}

QString resourcePath(const QString &relative)
{
    return QDir(resourceDirectory()).filePath(relative);
}

} // namespace tessarune
