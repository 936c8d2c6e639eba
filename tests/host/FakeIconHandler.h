// The application's icon renderer, installed while it lives: every picture is
// a square of the size asked, one colour (kSolid) or a few antialiased paths
// coloured by the path (kDrawn, as costly as a small SVG icon). It keeps the
// requests.
#pragma once
#include <string>
#include <vector>

#include <QtCore/QStringList>
#include <QtGui/QColor>

#include "services/accessors/WyIconHandler.h"

class CWyFakeIconHandler : public CWyIconHandler
{
public:
  enum Picture
  {
    kSolid,
    kDrawn
  };

  // Opaque, so that no premultiplied rounding blurs a comparison.
  static constexpr QRgb kColour = 0xFF2080F0u;

  explicit CWyFakeIconHandler(Picture picture = kSolid);
  ~CWyFakeIconHandler();
  CWyFakeIconHandler(const CWyFakeIconHandler&) = delete;
  CWyFakeIconHandler& operator=(const CWyFakeIconHandler&) = delete;

  QIcon GetIcon(const CWyString& path, int size, const CWyString& extra) override;
  QPixmap GetPixmap(const CWyString& path, int size, const CWyString& extra) override;

  struct Request
  {
    bool pixmap;
    QString path;
    int size;
    bool extra; // a non-empty third argument
  };

  // The requests as "icon <path> <size>" or "pixmap <path> <size>", with " !"
  // after a non-empty third argument.
  std::vector<std::string> asked() const;
  QStringList paths() const;
  std::vector<int> sizes() const;

  std::vector<Request> requests;

private:
  QPixmap picture(const CWyString& path, int size) const;

  Picture m_picture;
  CWyIconHandler* m_pPrevious;
};
