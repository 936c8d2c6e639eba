// Scaling pictures by their pixel format, raster formats and paper units.
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QPainter>

#include <cstring>

#include "documents/utils/WyUtilsDocuments.h"
#include "root/OdError.h"

namespace
{
// Colour and alpha of a non-premultiplied ARGB32 picture scaled smoothly
// each on its own. Qt's smooth scaler weighs the four channels of a
// premultiplied picture alike and never mixes them, so the picture's bytes,
// read as if premultiplied, come out as its colour and its alpha scaled
// apart: the same values as scaling an opaque colour picture and a grey
// alpha picture, in one pass and without the two copies.
QImage scaledChannelsApart(const QImage& argb, int width, int height)
{
  const QImage channels(argb.constBits(), argb.width(), argb.height(), argb.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
  const QImage scaled = channels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (scaled.format() != QImage::Format_ARGB32_Premultiplied)
    throw OdError(eInvalidInput);
  QImage result(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    std::memcpy(result.scanLine(y), scaled.constScanLine(y), std::size_t(width) * 4);
  return result;
}

// The alpha path: any format but the plain colour and the one-bit ones.
QImage scaledWithAlpha(const QImage& source, int width, int height)
{
  // A null picture scales to nothing: no colour picture to take pixels from.
  if (source.isNull())
    throw OdError(eInvalidInput);
  return scaledChannelsApart(source.convertToFormat(QImage::Format_ARGB32), width, height);
}

// Pixels of one-bit pictures: the bit of pixel x in its line, in the bit
// order of the picture's format.
struct MonoBits
{
  bool lsbFirst;

  uchar mask(int x) const { return uchar(lsbFirst ? 1u << (x & 7) : 0x80u >> (x & 7)); }
  bool get(const uchar* line, int x) const { return (line[x >> 3] & mask(x)) != 0; }
  void set(uchar* line, int x, bool on) const
  {
    if (on)
      line[x >> 3] |= mask(x);
    else
      line[x >> 3] &= uchar(~mask(x));
  }
};

// 1 when the whole bytes of the lines hold at least as many 1 bits as 0
// bits, else 0; a last, partial byte of a line is not counted.
int backgroundBit(const QImage& source)
{
  const int wholeBytes = source.width() / 8;
  long long ones = 0;
  for (int y = 0; y < source.height(); ++y)
  {
    const uchar* line = source.constScanLine(y);
    for (int i = 0; i < wholeBytes; ++i)
      ones += __builtin_popcount(line[i]);
  }
  const long long zeros = 8LL * wholeBytes * source.height() - ones;
  return ones >= zeros ? 1 : 0;
}

// Every ink pixel of the source sets the target pixel it falls on, so lines
// one pixel wide survive; background pixels are never written.
QImage reducedMono(const QImage& source, int width, int height)
{
  const int background = backgroundBit(source);
  const bool ink = background == 0;
  QImage target(width, height, source.format());
  target.fill(uint(background));
  const MonoBits bits{source.format() == QImage::Format_MonoLSB};
  const uchar inkByte = ink ? 0xFF : 0x00;
  const float sx = float(width) / float(source.width());
  const int fullBytes = source.width() / 8;
  for (int y = 0; y < source.height(); ++y)
  {
    // Clamped: single precision can round the last line of a very tall
    // picture onto the line past the target.
    const int ty = qMin(int(float(y) / float(source.height()) * float(height)), height - 1);
    const uchar* line = source.constScanLine(y);
    uchar* targetLine = target.scanLine(ty);
    for (int x = 0; x < source.width(); ++x)
    {
      // Lines are mostly background: skip a whole byte of it at once.
      if ((x & 7) == 0 && (x >> 3) < fullBytes && (line[x >> 3] ^ inkByte) == 0xFF)
      {
        x += 7;
        continue;
      }
      if (bits.get(line, x) == ink)
        bits.set(targetLine, qMin(int(float(x) * sx), width - 1), ink);
    }
  }
  target.setColorTable(source.colorTable());
  return target;
}

// Enlarging a one-bit picture: painted over a target of pixel value 0.
QImage paintedMono(const QImage& source, int width, int height, int quality)
{
  QImage target(width, height, source.format());
  target.fill(0u);
  QPainter painter(&target);
  painter.setRenderHints(QPainter::RenderHints(CWyUtilsDocuments::GetScaleRenderHints(quality)), true);
  painter.drawImage(QRectF(0, 0, width, height), source, QRectF(source.rect()), Qt::NoFormatConversion);
  painter.end();
  return target;
}

double unitFactor(OdDbPlotSettings::PlotPaperUnits from, OdDbPlotSettings::PlotPaperUnits to, double pixelsPerInch)
{
  using Units = OdDbPlotSettings;
  if (from == Units::kInches && to == Units::kMillimeters)
    return 25.4;
  if (from == Units::kInches && to == Units::kPixels)
    return pixelsPerInch;
  // The double nearest to 1 / 25.4, as stored drawings were converted with.
  if (from == Units::kMillimeters && to == Units::kInches)
    return 0.03937007874015748;
  if (from == Units::kMillimeters && to == Units::kPixels)
    return pixelsPerInch / 25.4;
  if (from == Units::kPixels && to == Units::kInches)
    return 1.0 / pixelsPerInch;
  if (from == Units::kPixels && to == Units::kMillimeters)
    return 25.4 / pixelsPerInch;
  return 1.0;
}
} // namespace

int CWyUtilsDocuments::GetScaleRenderHints(int quality)
{
  if (quality == 100)
    return QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform | 0x08; // and high-quality antialiasing
  if (quality >= 75)
    return QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
  if (quality >= 50)
    return QPainter::Antialiasing;
  return 0;
}

bool CWyUtilsDocuments::scaleQImage(const QImage& source, QSize size, QImage& result, int quality)
{
  const int width = qMax(size.width(), 1);
  const int height = qMax(size.height(), 1);
  if (source.width() == width && source.height() == height)
  {
    result = source;
    return true;
  }
  switch (source.format())
  {
  case QImage::Format_RGB32:
  case QImage::Format_RGB888:
    result = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    break;
  case QImage::Format_Mono:
  case QImage::Format_MonoLSB:
    result = width < source.width() && height < source.height() ? reducedMono(source, width, height)
                                                                 : paintedMono(source, width, height, quality);
    break;
  default:
    result = scaledWithAlpha(source, width, height);
    break;
  }
  return true;
}

QImage::Format CWyUtilsDocuments::convertFormat(const OdGiRasterImage::tagPixelFormatInfo& format)
{
  switch (format.bitsPerPixel)
  {
  case 1:
    return QImage::Format_Mono;
  case 8:
    return QImage::Format_Indexed8;
  case 24:
  {
    const bool rgb = format.redOffset == 0 && format.numRedBits == 8 && format.greenOffset == 8 &&
                     format.numGreenBits == 8 && format.blueOffset == 16 && format.numBlueBits == 8;
    return rgb ? QImage::Format_RGB888 : QImage::Format_Invalid;
  }
  case 32:
    return QImage::Format_RGB32;
  default:
    return QImage::Format_Invalid;
  }
}

double CWyUtilsDocuments::ConvertUnits(double value, const OdDbPlotSettings::PlotPaperUnits& from,
                              const OdDbPlotSettings::PlotPaperUnits& to, double pixelsPerInch)
{
  if (from == to)
    return value;
  return value * unitFactor(from, to, pixelsPerInch);
}

QRectF CWyUtilsDocuments::ConvertUnits(const QRectF& rect, const OdDbPlotSettings::PlotPaperUnits& from,
                              const OdDbPlotSettings::PlotPaperUnits& to, double pixelsPerInchX,
                              double pixelsPerInchY)
{
  if (from == to)
    return rect;
  const double fx = unitFactor(from, to, pixelsPerInchX);
  const double fy = unitFactor(from, to, pixelsPerInchY);
  return QRectF(rect.left() * fx, rect.top() * fy, rect.width() * fx, rect.height() * fy);
}
