/*
 * Maps the app's own font names to installed families and a bold flag, and builds fonts from them.
 * The constructor sets built-in entries; loadFrom registers the font files, lets fonts.json add or
 * replace entries, and then swaps families that are not installed for the fallback. Lookups from
 * C++ and QML share the one registry, and both public lookups go through faceFor.
 */
#include "platform/ui/FontRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtDebug>

namespace tessarune::ui {
namespace {

// Families to fall back to when the bundled files are missing: what a Linux desktop usually has.
const QString fallbackFamily = QStringLiteral("DejaVu Sans");

} // namespace

FontRegistry &FontRegistry::shared()
{
    static FontRegistry *registry = new FontRegistry;
    return *registry;
}

FontRegistry *FontRegistry::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting an object that C++ callers also reach through shared().
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

FontRegistry::FontRegistry()
{
    // The stand-ins the resources bundle; fonts.json may name others.
    m_faces.insert(QStringLiteral("MarkerFelt-Thin"), {QStringLiteral("Comic Neue"), false});
    m_faces.insert(QStringLiteral("Helvetica-bold"), {QStringLiteral("Liberation Sans"), true});
}

void FontRegistry::loadFrom(const QString &directory)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        qWarning().noquote() << "fonts: no font folder at" << directory << "- using system fonts";
        return;
    }
    // One unreadable font file is only logged; the remaining files are still loaded.
    for (const QString &file : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
            qWarning().noquote() << "fonts: could not load" << dir.filePath(file);
    }

    QFile table(dir.filePath(QStringLiteral("fonts.json")));
    if (table.open(QIODevice::ReadOnly)) {
        // Malformed JSON yields an empty object, so the loop does nothing and the existing entries
        // stay. An entry without a family is skipped, and a weight other than "bold" means
        // regular.
        const QJsonObject names = QJsonDocument::fromJson(table.readAll()).object();
        for (auto it = names.begin(); it != names.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const QString family = entry.value(QStringLiteral("family")).toString();
            if (!family.isEmpty())
                m_faces.insert(it.key(), {family, entry.value(QStringLiteral("weight")).toString() == u"bold"});
        }
    }

    // Must come after the font files are registered, or the bundled families would look
    // uninstalled. Only the family is replaced below; the bold flag stays as it was.
    const QStringList families = QFontDatabase::families();
    for (auto it = m_faces.begin(); it != m_faces.end(); ++it) {
        if (!families.contains(it->family)) {
            qWarning().noquote() << "fonts:" << it.key() << "wants" << it->family << "which is not installed; using"
                                 << fallbackFamily;
            it->family = fallbackFamily;
        }
    }
}

FontRegistry::Face FontRegistry::faceFor(const QString &name) const
{
    const auto it = m_faces.constFind(name);
    if (it != m_faces.constEnd())
        return *it;
    // The record of reported names is mutable so that this const lookup can log a name once,
    // however often a view asks for it.
    if (!m_reportedUnknown.contains(name)) {
        m_reportedUnknown.insert(name, true);
        qWarning().noquote() << "fonts: no font is named" << name << "- using" << fallbackFamily;
    }
    return {fallbackFamily, false};
}

QFont FontRegistry::font(const QString &name, qreal pixelSize) const
{
    const Face face = faceFor(name);
    QFont font(face.family);
    // QFont rejects pixel sizes of zero or less, so a size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(face.bold);
    return font;
}

QString FontRegistry::family(const QString &name) const
{
    return faceFor(name).family;
}

} // namespace tessarune::ui
