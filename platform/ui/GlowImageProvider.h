#pragma once
// QML image provider "tessarune" for tinted symbols and glows (the scene graph here has no shader tools,
// so glows are baked into images once and cached by QML's pixmap cache). Ids:
//   icon/<rrggbb|aarrggbb>/<symbol name>                    the symbol, tinted
//   iconglow/<colour>/<radius>/<w>x<h>/<symbol name>         its glow at that symbol size, padded by glowPadding(radius)
//   rectglow/<colour>/<radius>/<corner radius>/<w>x<h>       a rounded rectangle's glow, padded likewise
// A symbol name that the icon table lacks may name an image resource (resources/images/<name>.png), drawn
// the same way. A tinted symbol is drawn at requestedSize (64 x 64 without one). Main thread (synchronous loading).

#include <QQuickImageProvider>

namespace tessarune::ui {

class GlowImageProvider : public QQuickImageProvider
{
public:
    GlowImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tessarune::ui
