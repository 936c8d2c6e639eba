// Thumbnails of files for the file dialogs, without opening them as
// drawings: the preview a DWG or DXF file carries, the one of the legacy
// drawing formats, or any other file read as a picture. The dialogs preview
// every file the user merely passes over, so all of it is outside input.
#pragma once
#include <memory>

#include "HaldemorExport.h"
#include "db/core/DbThumbnailImage.h"
#include "root/OdStreamBuf.h"

class CWyString;
class QIODevice;
class QImage;

class HALDEMOR_EXPORT CWyPreviewBitmap
{
public:
  virtual ~CWyPreviewBitmap();
  // False for an empty or missing path, a path that is no regular file and a
  // preview that failed to read; true when the file was looked at, with or
  // without a preview.
  virtual bool Read(const CWyString& path) = 0;
  virtual bool HasPreview() = 0;
  virtual void Clear() = 0;
  // Draws the preview into the target; a preview that cannot be drawn leaves
  // it as it was.
  virtual void DrawToQImage(QImage* target) = 0;

  // A new reader, owned by the caller.
  static CWyPreviewBitmap* Create();
};

class HALDEMOR_EXPORT CWyPreviewBitmapImpl : public CWyPreviewBitmap
{
public:
  // Kinds of files, by the suffix of their path.
  enum Kind
  {
    kDrawing = 0,
    kLegacyDrawing = 1,
    kImage = 2
  };

  CWyPreviewBitmapImpl();
  ~CWyPreviewBitmapImpl() override;

  bool Read(const CWyString& path) override;
  // The step all kinds share: the device is the file for kind 2 (may be null).
  bool Read(OdSmartPtr<OdStreamBuf> stream, int kind, QIODevice* device);
  bool HasPreview() override;
  void Clear() override;
  void DrawToQImage(QImage* target) override;

  // The preview of a legacy drawing file into the BMP part; none for a file
  // of another tag or version, or one that says it has none. A preview that
  // the file cannot hold throws eEndOfFile before anything is read.
  static void zorGetPreviewBitmap(OdStreamBuf* stream, OdThumbnailImage* thumbnail);
  // The picture's pixels as 32-bit ARGB, line after line, into the BMP part;
  // a null picture leaves the thumbnail as it was.
  static void imgGetPreviewBitmap(QImage& image, OdThumbnailImage* thumbnail);

  // Where the pixels of a bitmap file made of the BMP part would start:
  // 14 + the information header + its colour masks + its colour table; -1
  // for a part too short for its header or of an unknown header size.
  static long long GetBitmapPixelOffset(const OdBinaryData& bmp);

  // Pictures of more pixels than this are not decoded.
  static constexpr long long kMaxPixels = 64LL * 1024 * 1024 / 4;

protected:
  OdThumbnailImage m_thumbnail;

private:
  std::unique_ptr<QImage> m_pImage;
};
