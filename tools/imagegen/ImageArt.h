#pragma once
// The app's image resources, drawn in code so they can be regenerated at any size we need.

#include <QImage>

namespace imagegen {

QImage drawSpark();              // 64 x 64 soft white glow for additive particles
QImage drawGyroIcon();           // 128 x 128 phone tilting between two arrows
QImage drawPedal();              // 200 x 300 effect pedal: knobs, LED, footswitch
QImage drawSliderHeadLandscape(); // 70 x 40 slider thumb

} // namespace imagegen
