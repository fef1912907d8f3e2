#pragma once
// Icons for the platform's system symbol names ("xmark.square", ...): resources/icons/icons.json maps each
// name to an SVG file beside it. QML: the singleton `Icons` (`Icons.url(name)`), and the image provider
// (GlowImageProvider) draws them tinted. A missing table or name is logged, never fatal. Main thread.

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessarune::ui {

class IconTable : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Icons)
    QML_SINGLETON

public:
    static IconTable &shared();
    static IconTable *create(QQmlEngine *, QJSEngine *);

    // Reads the table; entries are "name": "file.svg" or "name": {"file": "file.svg"}, relative to it.
    void loadFrom(const QString &tablePath);

    // The SVG file of a symbol name, or an empty string (logged once per name).
    QString filePath(const QString &name) const;
    Q_INVOKABLE QUrl url(const QString &name) const;
    Q_INVOKABLE bool contains(const QString &name) const { return m_files.contains(name); }

private:
    IconTable() = default;

    QHash<QString, QString> m_files;
    mutable QHash<QString, bool> m_reportedMissing;
};

} // namespace tessarune::ui
