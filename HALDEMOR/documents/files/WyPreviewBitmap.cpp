#include "documents/files/WyPreviewBitmap.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <cstring>

#include "core/Win32_StdLib.h"
#include "core/WyString.h"
#include "db/core/DbSystemServices.h"
#include "root/OdError.h"

namespace
{
// A preview larger than this is taken for damage, not read.
const OdUInt32 kMaxPreviewBytes = 64u * 1024 * 1024;

// Little-endian fields of bytes whose length the caller has checked.
OdUInt32 u32At(const OdUInt8* bytes)
{
  return OdUInt32(bytes[0]) | OdUInt32(bytes[1]) << 8 | OdUInt32(bytes[2]) << 16 | OdUInt32(bytes[3]) << 24;
}

OdUInt16 u16At(const OdUInt8* bytes)
{
  return OdUInt16(bytes[0] | bytes[1] << 8);
}

void putU32(QByteArray& bytes, OdUInt32 value)
{
  for (int shift = 0; shift < 32; shift += 8)
    bytes.append(char(value >> shift));
}

CWyPreviewBitmapImpl::Kind kindOfPath(const CWyString& path)
{
  CWyString suffix = path.right(4);
  suffix.makeLower();
  for (const wchar_t* drawing : {L".dwg", L".dxf"})
    if (suffix.compare(drawing) == 0)
      return CWyPreviewBitmapImpl::kDrawing;
  for (const wchar_t* legacy : {L".zor", L".kmb", L".ylp"})
    if (suffix.compare(legacy) == 0)
      return CWyPreviewBitmapImpl::kLegacyDrawing;
  return CWyPreviewBitmapImpl::kImage;
}

bool isLegacyTag(const OdUInt8* tag)
{
  for (const char* known : {"ZUVM", "TOVB", "NUWD"})
    if (CWin32_StdLib::_strnicmp(reinterpret_cast<const char*>(tag), known, 4) == 0)
      return true;
  return false;
}

// Decodes a picture whose size its header gives and that is not too large:
// the header is read first, so a picture that claims gigapixels is refused
// before Qt allocates anything for it. Null for anything else.
QImage readPicture(QIODevice* device, const QByteArray& format = QByteArray())
{
  QImageReader reader(device, format);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > CWyPreviewBitmapImpl::kMaxPixels)
    return QImage();
  return reader.read();
}

QImage readPicture(const QByteArray& bytes, const QByteArray& format = QByteArray())
{
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return readPicture(&buffer, format);
}

// Number of palette entries and bytes each of a header that has them.
int paletteCount(int bitsPerPixel)
{
  return bitsPerPixel == 1 ? 2 : bitsPerPixel == 4 ? 16 : bitsPerPixel == 8 ? 256 : 0;
}

// The bytes from the start of a device-independent bitmap to its pixels:
// the information header, the colour masks that follow a 40-byte header
// with bit fields, and the colour table. Header sizes 12 (core: 3-byte
// colours) and 40 or more (information headers up to V5: 4-byte colours,
// their own count) are known; -1 for others and for fields the part does
// not hold.
qint64 pixelOffset(const OdBinaryData& dib)
{
  if (dib.size() < 4)
    return -1;
  const OdUInt8* bytes = dib.getPtr();
  const OdUInt32 headerSize = u32At(bytes);
  if (headerSize > dib.size())
    return -1;
  if (headerSize == 12)
    return 12 + 3LL * paletteCount(u16At(bytes + 10));
  if (headerSize < 40)
    return -1;
  const OdUInt32 compression = u32At(bytes + 16);
  const qint64 masks = headerSize != 40 ? 0 : compression == 3 ? 12 : compression == 6 ? 16 : 0;
  const OdUInt32 used = u32At(bytes + 32);
  const qint64 colours = used != 0 ? qint64(used) : paletteCount(u16At(bytes + 14));
  return headerSize + masks + 4 * colours;
}

// The part behind a 14-byte bitmap file header; null when the part is
// damaged or larger than a file of it can be.
QImage pictureOfDib(const OdBinaryData& dib)
{
  const qint64 offset = pixelOffset(dib);
  if (offset < 0 || offset > qint64(dib.size()) || dib.size() > kMaxPreviewBytes)
    return QImage();
  QByteArray file("BM");
  putU32(file, OdUInt32(dib.size() + 14));
  putU32(file, 0);
  putU32(file, OdUInt32(offset + 14));
  file.append(reinterpret_cast<const char*>(dib.getPtr()), int(dib.size()));
  return readPicture(file);
}

QByteArray bytesOf(const OdBinaryData& data)
{
  return QByteArray(reinterpret_cast<const char*>(data.getPtr()), int(data.size()));
}
} // namespace

CWyPreviewBitmap::~CWyPreviewBitmap() = default;

CWyPreviewBitmap* CWyPreviewBitmap::Create()
{
  return new CWyPreviewBitmapImpl;
}

CWyPreviewBitmapImpl::CWyPreviewBitmapImpl() = default;
CWyPreviewBitmapImpl::~CWyPreviewBitmapImpl() = default;

bool CWyPreviewBitmapImpl::Read(const CWyString& path)
{
  if (path.getLength() == 0)
    return false;
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    return false;
  const Kind kind = kindOfPath(path);
  const OdStreamBufPtr stream = odSystemServices()->createFile(path, Oda::kFileRead, Oda::kShareDenyNo,
                                                               Oda::kOpenExisting);
  QFile file(path);
  QIODevice* device = kind == kImage && file.open(QIODevice::ReadOnly) ? &file : nullptr;
  return Read(stream, kind, device);
}

bool CWyPreviewBitmapImpl::Read(OdSmartPtr<OdStreamBuf> stream, int kind, QIODevice* device)
{
  if (!m_pImage)
    m_pImage.reset(new QImage);
  Clear();
  try
  {
    switch (kind)
    {
    case kDrawing:
      odDbGetPreviewBitmap(stream.get(), &m_thumbnail);
      break;
    case kLegacyDrawing:
      zorGetPreviewBitmap(stream.get(), &m_thumbnail);
      break;
    default:
      if (device)
        *m_pImage = readPicture(device);
      break;
    }
  }
  catch (...)
  {
    return false;
  }
  return true;
}

bool CWyPreviewBitmapImpl::HasPreview()
{
  return !m_thumbnail.header.isEmpty() || !m_thumbnail.bmp.isEmpty() || !m_thumbnail.wmf.isEmpty() ||
         !m_thumbnail.png.isEmpty() || (m_pImage && !m_pImage->isNull());
}

void CWyPreviewBitmapImpl::Clear()
{
  m_thumbnail.header.clear();
  m_thumbnail.bmp.clear();
  m_thumbnail.wmf.clear();
  m_thumbnail.png.clear();
  if (m_pImage)
    *m_pImage = QImage();
}

void CWyPreviewBitmapImpl::DrawToQImage(QImage* target)
{
  if (!target)
    return;
  QImage picture;
  if (!m_thumbnail.bmp.isEmpty())
    picture = pictureOfDib(m_thumbnail.bmp);
  else if (!m_thumbnail.wmf.isEmpty())
    return; // metafiles are not drawn
  else if (!m_thumbnail.png.isEmpty())
    picture = readPicture(bytesOf(m_thumbnail.png), "PNG");
  else if (m_thumbnail.header.isEmpty() && m_pImage)
    picture = *m_pImage;
  if (!picture.isNull())
    *target = picture;
}

long long CWyPreviewBitmapImpl::GetBitmapPixelOffset(const OdBinaryData& bmp)
{
  const qint64 offset = pixelOffset(bmp);
  return offset < 0 ? -1 : 14 + offset;
}

void CWyPreviewBitmapImpl::zorGetPreviewBitmap(OdStreamBuf* stream, OdThumbnailImage* thumbnail)
{
  OdUInt8 header[88];
  stream->rewind();
  stream->getBytes(header, sizeof header);
  if (u32At(header + 40) == 88 || !isLegacyTag(header + 2))
    return;
  const int version = static_cast<signed char>(header[1]);
  if (version >= 16)
    return;
  const bool firstLayout = version <= 1;
  OdUInt8 block[256];
  stream->getBytes(block, firstLayout ? 156 : 256);
  const OdInt32 offset = OdInt32(u32At(block + (firstLayout ? 140 : 0)));
  const OdUInt32 size = u32At(block + (firstLayout ? 144 : 4));
  // Offset and size come from the file: a preview the file cannot hold ends
  // as a read past its end would, before anything is allocated.
  if (offset < 0 || OdUInt64(offset) + size > stream->length())
    throw OdError(eEndOfFile);
  if (size > kMaxPreviewBytes)
    return;
  stream->seek(offset, OdDb::kSeekFromStart);
  thumbnail->bmp.resize(size);
  if (size != 0)
    stream->getBytes(thumbnail->bmp.asArrayPtr(), size);
}

void CWyPreviewBitmapImpl::imgGetPreviewBitmap(QImage& image, OdThumbnailImage* thumbnail)
{
  if (image.isNull())
    return;
  // Whatever the picture's own format and line padding, the part holds
  // width x height pixels of 4 bytes.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const std::size_t lineBytes = std::size_t(argb.width()) * 4;
  thumbnail->bmp.resize(OdUInt32(lineBytes * std::size_t(argb.height())));
  OdUInt8* bytes = thumbnail->bmp.asArrayPtr();
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(bytes + lineBytes * std::size_t(y), argb.constScanLine(y), lineBytes);
}
