/*
 * Makes small shapes, passes them through the glow and tint functions and reads single pixels
 * back. The checks compare alpha at chosen distances instead of matching a whole picture, so they
 * pin down the form of the halo and not its exact values.
 */
#include "platform/ui/GlowImages.h"

#include <gtest/gtest.h>

namespace {

using namespace tessarune::ui;

TEST(Glow, IsASoftSymmetricHaloOfTheGivenColourAroundTheShape)
{
    const QImage shape = roundedRectShape(QSize(20, 4), 0);
    const QImage glow = glowOf(shape, glowRadius, QColor(255, 0, 0));
    const int pad = glowPadding(glowRadius);
    EXPECT_EQ(pad, 10);
    ASSERT_EQ(glow.size(), QSize(20 + 2 * pad, 4 + 2 * pad));

    // The image is 40 by 24, so this is (20, 12), and the shape itself covers rows 10 to 13.
    const int cx = glow.width() / 2, cy = glow.height() / 2;
    const int centre = qAlpha(glow.pixel(cx, cy));
    EXPECT_GT(centre, 200) << "three stacked shadows are strong over the shape";
    EXPECT_EQ(qRed(glow.pixel(cx, cy)), 255);
    EXPECT_EQ(qGreen(glow.pixel(cx, cy)), 0);
    // Falls off with distance and is gone at the edge of the padding.
    const int near = qAlpha(glow.pixel(cx, cy - 5));
    const int far = qAlpha(glow.pixel(cx, cy - 9));
    EXPECT_LT(near, centre);
    EXPECT_LT(far, near);
    EXPECT_EQ(qAlpha(glow.pixel(0, 0)), 0);
    // With 24 rows the middle falls between rows 11 and 12, so the mirror of row 6 is row 17,
    // hence the -1. An odd height would have a true middle row and need no correction.
    EXPECT_EQ(qAlpha(glow.pixel(cx, cy - 6)), qAlpha(glow.pixel(cx, cy + 6 - 1 + (glow.height() % 2))));
}

TEST(Glow, MoreLayersGlowStrongerAndAClearColourDrawsNothing)
{
    // A single pixel glows faintly, which leaves room below full alpha for three layers to beat
    // one.
    const QImage shape = roundedRectShape(QSize(1, 1), 0);
    const QImage one = glowOf(shape, glowRadius, Qt::cyan, 1);
    const QImage three = glowOf(shape, glowRadius, Qt::cyan, 3);
    const QPoint centre(one.width() / 2, one.height() / 2);
    EXPECT_GT(qAlpha(three.pixel(centre)), qAlpha(one.pixel(centre)));
    EXPECT_EQ(qAlpha(glowOf(shape, glowRadius, Qt::transparent).pixel(centre)), 0);
}

TEST(Glow, BadInputGivesNoImageOrNoPadding)
{
    EXPECT_TRUE(glowOf(QImage(), glowRadius, Qt::red).isNull());
    // Converting NaN to an integer is undefined in C++, so it needs an answer of its own.
    EXPECT_EQ(glowPadding(std::nan("")), 0);
    EXPECT_EQ(glowPadding(-3), 0);
}

TEST(Tint, KeepsTheShapeAndTakesTheColour)
{
    const QImage tintedRect = tinted(roundedRectShape(QSize(8, 8), 0), QColor(0, 255, 0));
    EXPECT_EQ(tintedRect.pixel(4, 4), qRgba(0, 255, 0, 255));
    QImage empty(8, 8, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    EXPECT_EQ(qAlpha(tinted(empty, Qt::green).pixel(4, 4)), 0);
}

} // namespace
