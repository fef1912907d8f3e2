#pragma once
// The app's fonts by the names its views use ("MarkerFelt-Thin", "Helvetica-bold"), mapped to the font
// files bundled under resources/fonts, or to a system family when a file is missing. QML: the singleton
// `Fonts`, e.g. `font: Fonts.font("MarkerFelt-Thin", 36)`. Main thread.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessarune::ui {

class FontRegistry : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Fonts)
    QML_SINGLETON

public:
    static FontRegistry &shared();
    static FontRegistry *create(QQmlEngine *, QJSEngine *);

    // Loads every .ttf/.otf in `directory` and reads its fonts.json (app name -> family, weight) if there
    // is one. Safe to call again; needs the QGuiApplication.
    void loadFrom(const QString &directory);

    // A font of the app's `name` at `pixelSize`; an unknown name is logged once and gets the fallback.
    Q_INVOKABLE QFont font(const QString &name, qreal pixelSize) const;
    Q_INVOKABLE QString family(const QString &name) const;

private:
    struct Face
    {
        QString family;
        bool bold = false;
    };

    FontRegistry();
    Face faceFor(const QString &name) const;

    QHash<QString, Face> m_faces;
    mutable QHash<QString, bool> m_reportedUnknown;
};

} // namespace tessarune::ui
