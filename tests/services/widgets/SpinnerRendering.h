// Painting widgets into images for the spinner tests, and saving what they
// look like for a person to check (in "artifacts" beside the test binary).
#pragma once
#include <cmath>
#include <cstdlib>
#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace spinner_test
{
// What the widget paints, over transparency, without a window background.
inline QImage render(QWidget& widget)
{
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// A transparent image of the size with what draw paints on it.
inline QImage draw(const QSize& size, const std::function<void(QPainter&)>& paint)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter);
  return image;
}

// The pixels whose centre lies between the radii around the point.
inline bool inRing(int x, int y, double cx, double cy, double inner, double outer)
{
  const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  return d >= inner && d <= outer;
}

// True when the two images agree on every pixel of the ring.
inline bool sameInRing(const QImage& a, const QImage& b, double cx, double cy, double inner, double outer)
{
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (inRing(x, y, cx, cy, inner, outer) && a.pixel(x, y) != b.pixel(x, y))
        return false;
  return true;
}

// The number of pixels of the ring that are not fully transparent.
inline int inkInRing(const QImage& image, double cx, double cy, double inner, double outer)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (inRing(x, y, cx, cy, inner, outer) && qAlpha(image.pixel(x, y)) != 0)
        ++count;
  return count;
}

// Premultiplied pixels round their colour: equal within one step.
inline bool nearColor(const QColor& a, const QColor& b)
{
  return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
         std::abs(a.blue() - b.blue()) <= 1 && a.alpha() == b.alpha();
}

// Saves the image laid over the background colour; false when it cannot be
// written.
inline bool saveArtifact(const QImage& image, const QString& name, const QColor& background)
{
  const QString folder = QCoreApplication::applicationDirPath() + "/artifacts";
  if (!QDir().mkpath(folder))
    return false;
  QImage shown(image.size(), QImage::Format_ARGB32);
  shown.fill(background);
  QPainter painter(&shown);
  painter.drawImage(0, 0, image);
  painter.end();
  return shown.save(folder + "/" + name + ".png");
}
} // namespace spinner_test
