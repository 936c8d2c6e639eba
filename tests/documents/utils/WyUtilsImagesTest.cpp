// Scaling pictures by their pixel format, raster formats and paper units.
#include <gtest/gtest.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QRectF>
#include <QtGui/QPainter>

#include "snap/WyUtils.h"
#include "support/ErrorOf.h"

namespace
{
typedef OdDbPlotSettings Units;

// The seed makes a picture repeatable from run to run. Alpha is random too, and the pixels are
// drawn as ARGB32 first so that one loop serves every format.
QImage randomImage(int width, int height, QImage::Format format, quint32 seed)
{
  QRandomGenerator random(seed);
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
  {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      line[x] = random.generate();
  }
  return image.convertToFormat(format);
}

// The alpha path as the steps say it: an opaque colour picture and a grey
// picture of the alpha values, each scaled smoothly, then joined pixel by
// pixel, with Qt's own pixel() and setPixel(). The ARGB values are Qt's
// conversion to ARGB32 (its pixel() of a premultiplied picture rounds
// otherwise by one in a few pixels).
QImage colourAndAlphaScaledApart(const QImage& picture, int width, int height)
{
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage colour(source.size(), QImage::Format_RGB32);
  QImage alpha(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
    {
      const QRgb p = source.pixel(x, y);
      // Alpha is forced to opaque without weighting the colour by it, so the colour of a fully
      // transparent pixel still blends into its neighbours when scaled.
      colour.setPixel(x, y, p | 0xFF000000u);
      alpha.setPixel(x, y, qRgb(qAlpha(p), qAlpha(p), qAlpha(p)));
    }
  colour = colour.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  alpha = alpha.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage result(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const QRgb c = colour.pixel(x, y);
      // The scaled alpha picture is grey with equal channels, so its red value is the alpha.
      result.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), qRed(alpha.pixel(x, y))));
    }
  return result;
}

QImage scaled(const QImage& source, QSize size, int quality = 0)
{
  QImage result;
  EXPECT_TRUE(CWyUtils::scaleQImage(source, size, result, quality));
  return result;
}

// A one-bit picture: 0 is white, ink 1 is black.
QImage monoCanvas(int width, int height, QImage::Format format = QImage::Format_Mono)
{
  QImage image(width, height, format);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  // A new QImage has undefined pixels, so the fill is needed. The unsigned 0 picks the overload
  // that takes a pixel value, here an index into the colour table.
  image.fill(0u);
  return image;
}

bool inkAt(const QImage& image, int x, int y)
{
  return image.pixelIndex(x, y) == 1;
}
} // namespace

TEST(WyUtilsImages, SizesBelowOneAreOne)
{
  // Both a zero and a negative side are raised to 1, each on its own.
  const QImage result = scaled(randomImage(4, 4, QImage::Format_RGB32, 1), QSize(0, -5));
  EXPECT_EQ(result.size(), QSize(1, 1));
}

TEST(WyUtilsImages, ANullSourceThrowsAndLeavesTheResult)
{
  QImage result = randomImage(3, 2, QImage::Format_ARGB32, 2);
  const QImage before = result;
  EXPECT_EQ(errorOf([&] { CWyUtils::scaleQImage(QImage(), QSize(5, 5), result, 100); }), eInvalidInput);
  // The exception has to come before the result is touched, so the caller keeps its old picture.
  EXPECT_EQ(result, before);
}

TEST(WyUtilsImages, ASourceOfTheTargetSizeComesBackUnchanged)
{
  // Other sizes turn indexed, 16-bit and ARGB pictures into ARGB32. At equal size the format must
  // survive, whatever the quality.
  for (QImage::Format format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB32,
                                QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_RGB16})
  {
    const QImage source = randomImage(7, 5, format, 3);
    for (int quality : {0, 100})
    {
      const QImage result = scaled(source, QSize(7, 5), quality);
      EXPECT_EQ(result.format(), format);
      EXPECT_EQ(result, source) << format;
    }
  }
}

TEST(WyUtilsImages, ColourPicturesScaleSmoothly)
{
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888})
  {
    const QImage source = randomImage(40, 30, format, 4);
    // 40 by 30 to 13 by 70 shrinks one side and enlarges the other in one call; the result must
    // match Qt's smooth scaling exactly.
    EXPECT_EQ(scaled(source, QSize(13, 70)),
              source.scaled(13, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}

TEST(WyUtilsImages, ColourAndAlphaScaleEachOnItsOwn)
{
  // The targets shrink both sides, enlarge both, and mix the two in either direction. The last
  // rows show that premultiplied, indexed and 16-bit pictures take the same path, and that the
  // result is ARGB32 for each of them.
  const struct
  {
    int width, height;
    QImage::Format format;
    QSize target;
  } cases[] = {
    {97, 61, QImage::Format_ARGB32, QSize(10, 7)},
    {97, 61, QImage::Format_ARGB32, QSize(250, 180)},
    {97, 61, QImage::Format_ARGB32, QSize(300, 20)},
    {97, 61, QImage::Format_ARGB32, QSize(15, 200)},
    {64, 64, QImage::Format_ARGB32_Premultiplied, QSize(17, 33)},
    {50, 20, QImage::Format_Indexed8, QSize(9, 9)},
    {50, 20, QImage::Format_RGB16, QSize(101, 7)},
  };
  quint32 seed = 10;
  for (const auto& c : cases)
  {
    const QImage source = randomImage(c.width, c.height, c.format, ++seed);
    const QImage result = scaled(source, c.target);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    EXPECT_EQ(result, colourAndAlphaScaledApart(source, c.target.width(), c.target.height()))
      << c.format << " to " << c.target.width() << "x" << c.target.height();
  }
}

TEST(WyUtilsImages, ReducedOneBitPicturesKeepTheirLines)
{
  for (QImage::Format format : {QImage::Format_Mono, QImage::Format_MonoLSB})
  {
    // Each target pixel stands for a block of 10 by 10 source pixels and is ink as soon as a line
    // crosses it. Row 37 lands in row 3, column 61 in column 6, and the diagonal (i, 99 - i) on
    // the pixels whose coordinates add up to 9.
    QImage source = monoCanvas(100, 100, format);
    for (int i = 0; i < 100; ++i)
    {
      source.setPixel(i, 37, 1);     // a line across
      source.setPixel(61, i, 1);     // a line down
      source.setPixel(i, 99 - i, 1); // a diagonal
    }
    const QImage result = scaled(source, QSize(10, 10));
    ASSERT_EQ(result.size(), QSize(10, 10));
    EXPECT_EQ(result.format(), format);
    EXPECT_EQ(result.colorTable(), source.colorTable());
    for (int i = 0; i < 10; ++i)
    {
      EXPECT_TRUE(inkAt(result, i, 3)) << format << " across at " << i;
      EXPECT_TRUE(inkAt(result, 6, i)) << format << " down at " << i;
      EXPECT_TRUE(inkAt(result, i, 9 - i)) << format << " diagonal at " << i;
    }
    // Nothing else is ink: the three lines cover 28 target pixels.
    int ink = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ink += inkAt(result, x, y);
    // Three lines of 10 pixels make 30, but all three meet at (6, 3), since 6 + 3 = 9. That pixel
    // is counted once instead of three times, which leaves 28.
    EXPECT_EQ(ink, 28) << format;
  }
}

TEST(WyUtilsImages, TheMajorityOfWholeBytesIsTheBackground)
{
  // Lines of 16 pixels are two whole bytes; the ones are spread over every
  // other pixel, so the first target pixel sees both values and shows the
  // ink, the value that is not the background. Half of the bits set is a
  // tie, which makes 1 the background. The zeros of a last, partial byte
  // (pixels 16 to 19) are not counted.
  const struct
  {
    int width;
    int onesPerLine;
    int expectedBackground;
  } cases[] = {{16, 8, 1}, {16, 7, 0}, {16, 9, 1}, {20, 8, 1}};
  for (const auto& c : cases)
  {
    // In the 20 pixel rows only the first 16 count: 8 ones of 16 are a tie, so 1 is the
    // background. Counting all 20 would make it 8 of 20 and turn the result round.
    QImage source = monoCanvas(c.width, 8);
    for (int y = 0; y < 8; ++y)
      for (int i = 0; i < c.onesPerLine; ++i)
        source.setPixel(i < 8 ? 2 * i : 2 * (i - 8) + 1, y, 1);
    // The first target pixel covers columns 0 to 3, or 0 to 4 in the wide picture. The ones go to
    // even columns first and to odd ones after the eighth, so in every row that block holds both
    // values.
    const QImage result = scaled(source, QSize(4, 2));
    EXPECT_EQ(result.pixelIndex(0, 0), 1 - c.expectedBackground) << c.width << " " << c.onesPerLine;
  }
}

TEST(WyUtilsImages, EnlargedOneBitPicturesArePainted)
{
  QImage source = monoCanvas(10, 10);
  for (int i = 0; i < 10; ++i)
    source.setPixel(i, i, 1);
  // Enlarging a single side is enough to leave the line-keeping reduction for painting, as the
  // targets 20 by 5 and 5 by 20 show.
  for (const QSize target : {QSize(20, 20), QSize(20, 5), QSize(5, 20)})
  {
    // Quality 40 sets no render hints, so a painter with none set is the right comparison. A
    // quality of 50 or more would need the same hints on the painter below.
    const QImage result = scaled(source, target, 40);
    QImage expected(target, QImage::Format_Mono);
    expected.fill(0u);
    QPainter painter(&expected);
    painter.drawImage(QRectF(expected.rect()), source, QRectF(source.rect()), Qt::NoFormatConversion);
    painter.end();
    EXPECT_EQ(result.format(), QImage::Format_Mono);
    EXPECT_EQ(result, expected) << target.width() << "x" << target.height();
  }
}

TEST(WyUtilsImages, RenderHintsOfTheQuality)
{
  // The hints are bits added up: 5 is antialiasing (1) plus smooth pixmap transform (4), and 14 is
  // 2 + 4 + 8 without the 1. Only exactly 100 gives 14; 101 falls back to the step that starts at
  // 75. Below 50, negative values included, no hint is set.
  const struct
  {
    int quality;
    int hints;
  } cases[] = {{100, 14}, {99, 5}, {75, 5}, {101, 5}, {74, 1}, {50, 1}, {49, 0}, {40, 0}, {-3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::GetScaleRenderHints(c.quality), c.hints) << c.quality;
}

TEST(WyUtilsImages, QtFormatsOfRasterFormats)
{
  // For 24 bits only red at offset 0 has a Qt format here, while 32 bits is accepted with red at
  // either end. One and eight bits are decided by depth alone, with all offsets 0.
  const struct
  {
    int bits, red, green, blue;
    QImage::Format expected;
  } cases[] = {
    {1, 0, 0, 0, QImage::Format_Mono},         {8, 0, 0, 0, QImage::Format_Indexed8},
    {24, 0, 8, 16, QImage::Format_RGB888},     {24, 16, 8, 0, QImage::Format_Invalid},
    {32, 16, 8, 0, QImage::Format_RGB32},      {32, 0, 8, 16, QImage::Format_RGB32},
    {16, 0, 5, 10, QImage::Format_Invalid},    {0, 0, 0, 0, QImage::Format_Invalid},
  };
  for (const auto& c : cases)
  {
    OdGiRasterImage::PixelFormatInfo info;
    info.bitsPerPixel = OdUInt8(c.bits);
    info.redOffset = OdUInt8(c.red);
    info.greenOffset = OdUInt8(c.green);
    info.blueOffset = OdUInt8(c.blue);
    info.numRedBits = info.numGreenBits = info.numBlueBits = 8;
    EXPECT_EQ(CWyUtils::convertFormat(info), c.expected) << c.bits << " " << c.red;
  }
  OdGiRasterImage::PixelFormatInfo narrow;
  narrow.bitsPerPixel = 24;
  narrow.greenOffset = 8;
  narrow.blueOffset = 16;
  narrow.numRedBits = narrow.numGreenBits = 8;
  // The depth and the offsets set here are those of the accepted 24-bit row, so the 7-bit blue
  // channel alone must cause the refusal.
  narrow.numBlueBits = 7;
  EXPECT_EQ(CWyUtils::convertFormat(narrow), QImage::Format_Invalid);
}

TEST(WyUtilsImages, PaperUnits)
{
  // The results are compared exactly, so the order of the multiplications matters and regrouping
  // them can change the last digit. 96 pixels at 96 per inch are 1 inch, or 25.4 mm. An unknown
  // unit on either side, here 5, returns the value unchanged.
  const struct
  {
    double value;
    int from, to;
    double expected;
  } cases[] = {
    {1.0, Units::kInches, Units::kPixels, 96.0},
    {96.0, Units::kPixels, Units::kMillimeters, 25.4},
    // 25.4 * 0.03937007874015748 in doubles, not 1.
    {25.4, Units::kMillimeters, Units::kInches, 0.9999999999999999},
    {2.0, Units::kInches, Units::kMillimeters, 50.8},
    // The factor 96 / 25.4 first, then the product: 960.0000000000001.
    {254.0, Units::kMillimeters, Units::kPixels, 960.0000000000001},
    {48.0, Units::kPixels, Units::kInches, 0.5},
    {7.5, Units::kPixels, Units::kPixels, 7.5},
    {7.5, 5, Units::kInches, 7.5},
    {7.5, Units::kMillimeters, 5, 7.5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::ConvertUnits(c.value, Units::PlotPaperUnits(c.from), Units::PlotPaperUnits(c.to), 96.0),
              c.expected)
      << c.value << " " << c.from << " " << c.to;
  // Checks the expected literal by plain arithmetic, so a failure here points to the
  // floating-point setup and not to ConvertUnits.
  EXPECT_EQ(25.4 * 0.03937007874015748, 0.9999999999999999);

  // Horizontal and vertical resolution apply separately: x and width are multiplied by 96, y and
  // height by 72, so the size 2 by 2 becomes 192 by 144.
  EXPECT_EQ(CWyUtils::ConvertUnits(QRectF(1, 1, 2, 2), Units::kInches, Units::kPixels, 96.0, 72.0),
            QRectF(96, 72, 192, 144));
  EXPECT_EQ(CWyUtils::ConvertUnits(QRectF(1, 2, 3, 4), Units::kInches, Units::kInches, 96.0, 72.0),
            QRectF(1, 2, 3, 4));
}
