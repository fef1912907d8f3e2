#pragma once
// Turns SIGTERM and SIGINT into a clean QCoreApplication::quit(), so a stopped app leaves through the
// normal shutdown path. Call once on the main thread after the application object exists.

namespace tessarune {

void quitOnTerminationSignals();

} // namespace tessarune
