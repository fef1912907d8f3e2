#pragma once
// Where the app's bundled resources (Sounds/, images, fonts) live on disk. Main thread.

#include <QString>

namespace tessarune {

// The resources folder: TESSARUNE_RESOURCES if set, else "resources" beside the executable (build tree),
// else "../share/tessarune" from it (install tree). Returns an empty string when none exists.
QString resourceDirectory();

// A file inside the resources folder, e.g. resourcePath("Sounds/Drums/kick.wav").
QString resourcePath(const QString &relative);

} // namespace tessarune
