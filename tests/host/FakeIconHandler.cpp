/*
 * Installs itself as the global icon handler, answers requests with generated pictures and logs
 * them. GetIcon and GetPixmap share picture, so the same path and size give the same image either
 * way. The log keeps call order, and asked, paths and sizes are views of it built on each call.
 * Handlers that overlap must be destroyed in reverse order, since each restores the one it
 * replaced.
 */
#include "FakeIconHandler.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

#include "core/WyString.h"

CWyFakeIconHandler::CWyFakeIconHandler(Picture picture) : m_picture(picture), m_pPrevious(GetWyIconHandler())
{
  SetWyIconHandler(this);
}

CWyFakeIconHandler::~CWyFakeIconHandler()
{
  SetWyIconHandler(m_pPrevious);
}

QIcon CWyFakeIconHandler::GetIcon(const CWyString& path, int size, const CWyString& extra)
{
  // Only whether extra is empty is kept; it has no effect on the picture.
  requests.push_back({false, QString(path), size, !extra.isEmpty()});
  return QIcon(picture(path, size));
}

QPixmap CWyFakeIconHandler::GetPixmap(const CWyString& path, int size, const CWyString& extra)
{
  requests.push_back({true, QString(path), size, !extra.isEmpty()});
  return picture(path, size);
}

std::vector<std::string> CWyFakeIconHandler::asked() const
{
  std::vector<std::string> asked;
  // A pixmap request for "a.svg" at 16 with an extra argument becomes "pixmap a.svg 16 !".
  for (const Request& r : requests)
    asked.push_back(std::string(r.pixmap ? "pixmap " : "icon ") + r.path.toStdString() + " " +
                    std::to_string(r.size) + (r.extra ? " !" : ""));
  return asked;
}

QStringList CWyFakeIconHandler::paths() const
{
  QStringList paths;
  for (const Request& r : requests)
    paths << r.path;
  return paths;
}

std::vector<int> CWyFakeIconHandler::sizes() const
{
  std::vector<int> sizes;
  for (const Request& r : requests)
    sizes.push_back(r.size);
  return sizes;
}

QPixmap CWyFakeIconHandler::picture(const CWyString& path, int size) const
{
  if (m_picture == kSolid)
  {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kColour);
    return QPixmap::fromImage(image);
  }
  QPixmap pixmap(size, size);
  // A new pixmap has undefined content, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The colour depends on the path alone, so one path keeps its colour at every size.
  const uint seed = qHash(QString(path));
  QPainterPath outline;
  // At size 24 this is a 22 by 22 square with corner radius 4, and the circle below is 12 across,
  // starting at (6, 6). The path's default odd-even fill leaves the circle as a hole.
  outline.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  outline.addEllipse(QRectF(size / 4.0, size / 4.0, size / 2.0, size / 2.0));
  painter.fillPath(outline, QColor::fromRgb(seed | 0xFF000000u));
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(QPointF(2, size - 3), QPointF(size - 3, 2));
  return pixmap;
}
