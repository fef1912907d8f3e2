// Images, icons and fonts as the views will look them up: by name, through the two tables.

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, because it is joined to the "/" at compile time. The
// relative path therefore comes without a leading slash.
QString resourcePath(const QString& relative) { return QStringLiteral(TESSARUNE_RESOURCE_DIR "/") + relative; }

// A file that can't be opened, JSON that doesn't parse and a top level that isn't an object give
// the same empty object. Callers assert that the table isn't empty first, so a lost file is not
// mistaken for a missing name.
QJsonObject readTable(const QString& relative)
{
    QFile file(resourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(ImageResources, LoadWithTheirSizesAndAlpha)
{
    struct Case { const char* name; QSize size; };
    const Case cases[] = {{"spark", {64, 64}}, {"gyro_icon", {128, 128}}, {"pedal", {200, 300}}, {"sliderHeadLandScape", {70, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image(resourcePath(QStringLiteral("images/%1.png").arg(c.name)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corners must stay see-through";
    }
}

TEST(ImageResources, SparkIsASoftRoundGlow)
{
    const QImage spark(resourcePath("images/spark.png"));
    ASSERT_FALSE(spark.isNull());
    // The image is 64 pixels wide and high, so (32, 32) touches its middle. The samples below lie
    // 12 and 26 pixels away from it.
    const QRgb centre = spark.pixel(32, 32);
    EXPECT_GT(qAlpha(centre), 200);
    EXPECT_EQ(qRed(centre), 255);
    EXPECT_EQ(qBlue(centre), 255);
    // Fades outwards, the same way in every direction.
    EXPECT_GT(qAlpha(spark.pixel(32, 32)), qAlpha(spark.pixel(32, 44)));
    EXPECT_GT(qAlpha(spark.pixel(32, 44)), qAlpha(spark.pixel(32, 58)));
    // Swapping x and y keeps the distance from the middle, so both alphas should agree; 2 of 255
    // steps are allowed for rounding.
    EXPECT_NEAR(qAlpha(spark.pixel(32, 44)), qAlpha(spark.pixel(44, 32)), 2);
    // The last row has to be fully clear, otherwise the glow would end in a visible straight edge.
    EXPECT_EQ(qAlpha(spark.pixel(32, 63)), 0);
}

TEST(IconTable, EverySymbolNameResolvesToADrawableIcon)
{
    const char* names[] = {"xmark.square", "plus.circle", "minus.circle", "play.circle", "pause.circle", "record.circle",
                           "stop.circle", "trash.circle", "square.and.pencil", "square.and.pencil.circle.fill",
                           "folder.badge.person.crop", "slider.vertical.3", "circle.dotted.and.circle",
                           "arrow.down.left.arrow.up.right.circle", "rectangle.portrait.rotate", "spark"};
    const QJsonObject table = readTable("icons/icons.json");
    ASSERT_FALSE(table.isEmpty());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A name that isn't in the table reads as an empty string. It is caught here, before the
        // renderer would be given the bare icons directory.
        const QString file = table.value(QLatin1String(name)).toString();
        ASSERT_FALSE(file.isEmpty());
        QSvgRenderer svg(resourcePath("icons/" + file));
        ASSERT_TRUE(svg.isValid());
        // Drawn, and drawn in one colour only, so the view can tint it.
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so without the fill leftover memory could be
        // counted as drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Half-covered edge pixels are skipped; only fully opaque ones must be pure white.
                if (qAlpha(p) == 255) {
                    ++opaque;
                    EXPECT_EQ(p, qRgb(255, 255, 255)) << x << "," << y;
                }
            }
        // The canvas has 48 x 48 = 2304 pixels, so this rejects an icon that is valid SVG but
        // draws almost nothing.
        EXPECT_GT(opaque, 40);
    }
}

TEST(FontTable, AppFontNamesLoadAsTheirFamilies)
{
    const QJsonObject table = readTable("fonts/fonts.json");
    for (const char* name : {"MarkerFelt-Thin", "Helvetica-bold"}) {
        SCOPED_TRACE(name);
        const QJsonObject entry = table.value(QLatin1String(name)).toObject();
        ASSERT_FALSE(entry.isEmpty());
        const int id = QFontDatabase::addApplicationFont(resourcePath("fonts/" + entry.value("file").toString()));
        // addApplicationFont returns -1 when the font can't be loaded.
        ASSERT_GE(id, 0);
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(entry.value("family").toString()));
    }
}

} // namespace

// The tests bring their own main because the font database needs a QGuiApplication. The platform
// variable has to be set before that object is built, since its constructor picks the platform
// plugin; a value that is already set is kept.
int main(int argc, char** argv)
{
    // Fonts need a platform; test discovery runs without the test environment, so default to offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
