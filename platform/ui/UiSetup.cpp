/*
 * Loads the shared font and icon tables on the first call and gives each engine an image provider.
 */
#include "platform/ui/UiSetup.h"

#include "platform/system/ResourcePaths.h"
#include "platform/ui/FontRegistry.h"
#include "platform/ui/GlowImageProvider.h"
#include "platform/ui/IconTable.h"

#include <QQmlEngine>

namespace tessarune::ui {

void installUi(QQmlEngine &engine)
{
    static const bool loaded = [] {
        FontRegistry::shared().loadFrom(resourcePath(QStringLiteral("fonts")));
        IconTable::shared().loadFrom(resourcePath(QStringLiteral("icons/icons.json")));
        return true;
    }();
    Q_UNUSED(loaded);
    // The engine takes ownership of the provider, so each engine needs a new one.
    engine.addImageProvider(QStringLiteral("tessarune"), new GlowImageProvider);
}

} // namespace tessarune::ui
