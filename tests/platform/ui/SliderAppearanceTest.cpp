/*
 * Checks that a thumb image is scaled, up or down, to fit its box with its proportions kept.
 */
#include "platform/ui/SliderAppearance.h"

#include <gtest/gtest.h>

namespace {

using namespace tessarune::ui;

TEST(SliderThumb, AnImageIsScaledToFit35By40)
{
    struct Case { QSizeF image, thumb; };
    // The smaller of 35 / width and 40 / height wins: 70 by 40 is halved.
    for (const Case c : {Case{{70, 40}, {35, 20}}, Case{{20, 80}, {10, 40}}, Case{{35, 40}, {35, 40}},
                         Case{{10, 10}, {35, 35}}, Case{{0, 40}, {}}}) {
        EXPECT_EQ(thumbSizeForImage(c.image), c.thumb) << c.image.width() << " x " << c.image.height();
    }
}

} // namespace
