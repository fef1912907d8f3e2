/*
 * Loads a JSON table of symbol names into a map of SVG paths and answers lookups from it. C++ and
 * QML share one table, which stays empty until loadFrom has succeeded; url() builds on filePath(),
 * so both report a missing name the same way.
 */
#include "platform/ui/IconTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtDebug>

namespace tessarune::ui {

IconTable &IconTable::shared()
{
    static IconTable *table = new IconTable;
    return *table;
}

IconTable *IconTable::create(QQmlEngine *, QJSEngine *)
{
    // The table is shared with C++ code, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void IconTable::loadFrom(const QString &tablePath)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "icons: no icon table at" << tablePath << "- symbols will be blank";
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Returning here leaves entries from an earlier load untouched.
    if (!document.isObject()) {
        qWarning().noquote() << "icons: cannot read" << tablePath << ":" << error.errorString();
        return;
    }
    // An absolute base keeps the stored paths valid if the working directory changes later.
    const QDir base = QFileInfo(tablePath).absoluteDir();
    const QJsonObject names = document.object();
    for (auto it = names.begin(); it != names.end(); ++it) {
        // Any other kind of value turns into an empty string and is skipped below.
        const QString relative = it.value().isObject() ? it.value().toObject().value(QStringLiteral("file")).toString()
                                                       : it.value().toString();
        if (!relative.isEmpty())
            m_files.insert(it.key(), base.filePath(relative));
    }
}

QString IconTable::filePath(const QString &name) const
{
    const auto it = m_files.constFind(name);
    if (it != m_files.constEnd())
        return *it;
    // Remembers the name despite the const method, so repeated requests do not flood the log.
    if (!m_reportedMissing.contains(name)) {
        m_reportedMissing.insert(name, true);
        qWarning().noquote() << "icons: no icon for the symbol" << name;
    }
    return {};
}

QUrl IconTable::url(const QString &name) const
{
    const QString path = filePath(name);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

} // namespace tessarune::ui
