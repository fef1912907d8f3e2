// imagegen: writes the app's PNG image resources into a folder.
// Usage: imagegen <images dir>

#include "ImageArt.h"

#include <QDir>
#include <cstdio>
#include <functional>

// Exits with 2 on wrong usage and 1 at the first image that cannot be saved; images written before
// that one stay in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen <images dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // A folder that cannot be made shows up below as a failed save.
    QDir().mkpath(dir);
    const std::pair<const char*, std::function<QImage()>> images[] = {
        {"spark", imagegen::drawSpark},
        {"gyro_icon", imagegen::drawGyroIcon},
        {"pedal", imagegen::drawPedal},
        {"sliderHeadLandScape", imagegen::drawSliderHeadLandscape},
    };
    // The table's name becomes the file name.
    for (const auto& [name, draw] : images) {
        const QString path = dir + '/' + name + ".png";
        if (!draw().save(path, "PNG")) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
