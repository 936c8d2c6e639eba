// Previews of drawings, legacy drawings and pictures, from files the user
// passes over in a file dialog: outside input throughout.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtGui/QImage>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/WyString.h"
#include "documents/files/WyPreviewBitmap.h"
#include "support/ErrorOf.h"
#include "support/MemoryStream.h"

namespace
{
const QString kFixtures = QStringLiteral(HALDEMOR_TEST_DATA_DIR "/previews/");

// Writes the lowest byte first whatever the machine's byte order: 40 becomes 28 00 00 00. The
// string must already reach four bytes past the position.
void putU32(std::string& bytes, std::size_t at, OdUInt32 value)
{
  for (int i = 0; i < 4; ++i)
    bytes[at + std::size_t(i)] = char(value >> (8 * i));
}

// A legacy drawing file: its header, the second block of its version, and
// the preview's bytes at the offset. The size written may differ from the
// bytes there.
struct LegacyFile
{
  // The defaults make a header of the first layout, 244 bytes long, with the preview's place at
  // 300, behind it.
  int version = 1;
  std::string tag = "ZUVM";
  OdUInt32 noPreviewField = 0;
  OdInt32 offset = 300;
  OdUInt32 size = 0;
  std::string preview;

  std::string bytes() const
  {
    // Versions up to 1, negative ones included, have a second block of 156 bytes with offset and
    // size at 228 and 232. Later ones have 256 bytes and keep the two fields at 88 and 92.
    const bool firstLayout = version <= 1;
    std::string file(88 + (firstLayout ? 156 : 256), '\0');
    // The version is a single byte, so -7 is stored as 0xF9 and has to be read as signed.
    file[1] = char(version);
    file.replace(2, 4, tag);
    putU32(file, 40, noPreviewField);
    putU32(file, firstLayout ? 228 : 88, OdUInt32(offset));
    putU32(file, firstLayout ? 232 : 92, size);
    // Without preview bytes the file ends after its header and the offset is only written into its
    // field. That lets tests use offsets like -20, which could not serve as a position here.
    if (!preview.empty())
    {
      // Fills the gap before the preview with 'x' and never shortens the header: for version 2 a
      // 3-byte preview at 300 ends at 303, but the file stays 344 bytes long.
      file.resize(std::max(file.size(), std::size_t(offset) + preview.size()), 'x');
      file.replace(std::size_t(offset), preview.size(), preview);
    }
    return file;
  }
};

// Gives a consistent file whose size field matches its bytes; tests then change single fields to
// break it.
LegacyFile legacyWith(const std::string& preview, int version = 1)
{
  LegacyFile file;
  file.version = version;
  file.preview = preview;
  file.size = OdUInt32(preview.size());
  return file;
}

// Neighbouring bytes differ by 7, starting 3, 10, 17, so a preview read from a shifted position
// does not compare equal.
std::string patterned(std::size_t size)
{
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = char(i * 7 + 3);
  return bytes;
}

// Drops the 14 bytes of the BMP file header, because a preview's bitmap starts at the info header.
std::string bmpPartOf(const QString& path)
{
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().mid(14).toStdString();
}

std::string asString(const OdBinaryData& data)
{
  return std::string(reinterpret_cast<const char*>(data.getPtr()), data.size());
}

OdBinaryData binary(const std::string& bytes)
{
  OdBinaryData data;
  data.resize(OdUInt32(bytes.size()));
  if (!bytes.empty())
    std::memcpy(data.asArrayPtr(), bytes.data(), bytes.size());
  return data;
}

// The pixels as RGBA bytes, row after row from the top, as Pillow gives them.
QByteArray rgbaSha256(const QImage& image)
{
  // This format has the byte order R, G, B, A on every machine, which a 32-bit ARGB image has not.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < rgba.height(); ++y)
    hash.addData(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
  return hash.result().toHex();
}

// A reader whose thumbnail a test can fill as a drawing's reader would.
class Preview : public CWyPreviewBitmapImpl
{
public:
  // Opens the protected member, so that a test can draw from parts that no file was read for.
  OdThumbnailImage& thumbnail() { return m_thumbnail; }
};

class WyPreviewBitmap : public testing::Test
{
protected:
  QString write(const QString& name, const std::string& bytes)
  {
    const QString path = m_folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
  }
  // A target filled with one colour shows whether DrawToQImage touched it: comparing with a fresh
  // marker afterwards proves that nothing was drawn.
  static QImage marker()
  {
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    return image;
  }

  QTemporaryDir m_folder;
  // One reader serves all the reads of a test, so what an earlier read left behind would show in a
  // later one.
  Preview m_preview;
};
} // namespace

TEST_F(WyPreviewBitmap, LegacyPreviewsByTagAndVersion)
{
  const std::string preview = patterned(1000);
  // Tags match in any letter case, as "tovb" and "NuWd" show. Version 15 is the last one accepted
  // and 16 gives nothing. A field of 88 means no preview although the bytes are there, while 89
  // does not.
  const struct
  {
    int version;
    const char* tag;
    OdUInt32 noPreviewField;
    bool found;
  } cases[] = {
    {1, "ZUVM", 0, true},  {0, "tovb", 0, true},  {-7, "NuWd", 0, true},  {2, "ZUVM", 0, true},
    {15, "kmb_", 0, false}, {15, "NUWD", 0, true}, {16, "ZUVM", 0, false}, {1, "ZUVX", 0, false},
    {1, "ZUVM", 88, false}, {5, "TOVB", 89, true},
  };
  for (const auto& c : cases)
  {
    LegacyFile file = legacyWith(preview, c.version);
    file.tag = c.tag;
    file.noPreviewField = c.noPreviewField;
    // Fresh for each case, so an empty bitmap means that this file gave none.
    OdThumbnailImage thumbnail;
    CWyPreviewBitmapImpl::zorGetPreviewBitmap(MemoryStream::create(file.bytes()).get(), &thumbnail);
    EXPECT_EQ(asString(thumbnail.bmp), c.found ? preview : std::string()) << c.version << " " << c.tag;
  }
}

TEST_F(WyPreviewBitmap, PreviewsTheFileCannotHoldAreRefusedBeforeAllocating)
{
  // In the second case the preview would end at 1301 in a file of 1300 bytes. In the last one
  // 0x7FFFFFF0 + 100 exceeds the signed 32-bit range, so the end must be computed in a wider type.
  const struct
  {
    OdInt32 offset;
    OdUInt32 size;
    std::size_t bytesThere;
  } cases[] = {
    {300, 0xFFFFFFF0u, 1000}, // would allocate 4 GiB
    {300, 1001, 1000},        // one byte short
    {-20, 10, 0},             // before the file's start
    {0x7FFFFFF0, 100, 0},     // far past its end
  };
  for (const auto& c : cases)
  {
    LegacyFile file = legacyWith(patterned(c.bytesThere));
    file.offset = c.offset;
    file.size = c.size;
    OdThumbnailImage thumbnail;
    EXPECT_EQ(errorOf([&] {
                CWyPreviewBitmapImpl::zorGetPreviewBitmap(MemoryStream::create(file.bytes()).get(), &thumbnail);
              }),
              eEndOfFile)
      << c.offset << " " << c.size;
    EXPECT_TRUE(thumbnail.bmp.isEmpty());
    // An empty array may still own memory. A physical length of 0 shows that the size was checked
    // before anything was allocated.
    EXPECT_EQ(thumbnail.bmp.physicalLength(), 0u);

    // The same file through Read: the error is turned into false and no preview stays behind.
    EXPECT_FALSE(m_preview.Read(CWyString(write("hostile.zor", file.bytes()))));
    EXPECT_FALSE(m_preview.HasPreview());
  }
  // A header cut short ends the same way.
  EXPECT_FALSE(m_preview.Read(CWyString(write("short.ylp", std::string(87, 'Z')))));
}

TEST_F(WyPreviewBitmap, PixelOffsetsOfBitmapHeaders)
{
  // The 12-byte header keeps its bit count at 10, the longer ones at 14. Compression and colours
  // used exist only from 40 bytes on, so shorter headers leave them out.
  const auto header = [](OdUInt32 size, int bitsAt, int bits, OdUInt32 compression, OdUInt32 used) {
    std::string bytes(size, '\0');
    putU32(bytes, 0, size);
    bytes[std::size_t(bitsAt)] = char(bits);
    if (size >= 40)
    {
      putU32(bytes, 16, compression);
      putU32(bytes, 32, used);
    }
    return binary(bytes);
  };
  const struct
  {
    OdBinaryData bmp;
    // The offset counts the 14-byte file header, the info header and the colour table. With 8 bits
    // and no colour count that is 256 entries of 4 bytes, 14 + 40 + 1024; the 12-byte header has
    // 3-byte entries, hence 768. Compression 3 adds three masks of 4 bytes and 6 adds four, but a
    // 108-byte header holds its masks itself: 122. The answer is -1 for an unknown header size, or
    // when fewer bytes are there than the header claims.
    long long expected;
  } cases[] = {
    {header(40, 14, 8, 0, 0), 14 + 40 + 1024}, {header(40, 14, 4, 0, 0), 14 + 40 + 64},
    {header(40, 14, 1, 0, 0), 14 + 40 + 8},    {header(40, 14, 24, 0, 0), 54},
    {header(40, 14, 8, 0, 5), 14 + 40 + 20},   {header(40, 14, 24, 0, 3), 14 + 40 + 12},
    {header(40, 14, 32, 3, 0), 14 + 40 + 12},  {header(40, 14, 32, 6, 0), 14 + 40 + 16},
    {header(12, 10, 8, 0, 0), 14 + 12 + 768},  {header(12, 10, 24, 0, 0), 26},
    {header(108, 14, 32, 3, 0), 122},          {header(124, 14, 8, 0, 0), 14 + 124 + 1024},
    {header(20, 14, 8, 0, 0), -1},             {binary("\x28\0\0"), -1},
    {binary(std::string("\x28\0\0\0", 4) + std::string(20, '\0')), -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyPreviewBitmapImpl::GetBitmapPixelOffset(c.bmp), c.expected) << c.bmp.size();
}

TEST_F(WyPreviewBitmap, BitmapsOfOtherWritersComeBackPixelForPixel)
{
  QFile sums(kFixtures + "pixels.sha256");
  ASSERT_TRUE(sums.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream lines(&sums);
  int files = 0;
  while (!lines.atEnd())
  {
    // The fields are the file name, the size of its info header, width, height and the hash of its
    // pixels.
    const QStringList fields = lines.readLine().split(' ');
    ASSERT_EQ(fields.size(), 5);
    const QString name = fields[0];
    const std::string part = bmpPartOf(kFixtures + name);
    // Makes sure that the fixture has the kind of header it is listed for; the low two bytes are
    // enough for these sizes.
    ASSERT_EQ(QString::number(OdUInt32(std::uint8_t(part[0]) | std::uint8_t(part[1]) << 8)), fields[1]);

    ASSERT_TRUE(m_preview.Read(CWyString(write(name + ".zor", legacyWith(part).bytes()))));
    ASSERT_TRUE(m_preview.HasPreview());
    QImage drawn;
    m_preview.DrawToQImage(&drawn);
    ASSERT_FALSE(drawn.isNull()) << name.toStdString();
    EXPECT_EQ(drawn.size(), QSize(fields[2].toInt(), fields[3].toInt())) << name.toStdString();
    EXPECT_EQ(rgbaSha256(drawn), fields[4].toLatin1()) << name.toStdString();
    // A second opinion beside the stored hash: Qt's own BMP reader, given the complete file, must
    // see the same pixels.
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32),
              QImage(kFixtures + name).convertToFormat(QImage::Format_ARGB32))
      << name.toStdString();
    ++files;
  }
  // Without this count a list that was cut short would pass with fewer files compared.
  EXPECT_EQ(files, 9);
}

TEST_F(WyPreviewBitmap, DamagedBitmapPartsDrawNothing)
{
  const std::string whole = bmpPartOf(kFixtures + "info40_8bit.bmp");
  std::string manyColours = whole;
  // This many colours at 4 bytes each overflow 32 bits, so a table size computed in that width
  // would look small.
  putU32(manyColours, 32, 0xFFFFFFFFu);
  std::string hugeHeader = whole;
  putU32(hugeHeader, 0, 0xFFFFFFF0u);
  std::string gigapixel = bmpPartOf(kFixtures + "info40_24bit.bmp");
  // Width and height of 100000 at 3 bytes a pixel would need 30 GB, while the part holds only the
  // bytes of the small picture.
  putU32(gigapixel, 4, 100000);
  putU32(gigapixel, 8, 100000);
  // The first part is too short for the header's size field, the second has 30 of the 40 bytes its
  // header claims.
  for (const std::string& part : {std::string("\x28\0", 2), whole.substr(0, 30), manyColours, hugeHeader, gigapixel})
  {
    m_preview.thumbnail().bmp = binary(part);
    QImage target = marker();
    m_preview.DrawToQImage(&target);
    EXPECT_EQ(target, marker()) << part.size();
  }
}

TEST_F(WyPreviewBitmap, PartsInTheirOrder)
{
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  QImage green(4, 2, QImage::Format_ARGB32);
  green.fill(Qt::green);
  green.save(&png, "PNG");
  const std::string pngBytes = png.data().toStdString();

  // Only a metafile: there is a preview, but nothing draws it.
  m_preview.thumbnail().wmf = binary("metafile");
  EXPECT_TRUE(m_preview.HasPreview());
  QImage target = marker();
  m_preview.DrawToQImage(&target);
  EXPECT_EQ(target, marker());

  // The metafile comes before the PNG part.
  m_preview.thumbnail().png = binary(pngBytes);
  m_preview.DrawToQImage(&target);
  // Although the PNG part could be drawn, a metafile that is present ends the search, so the
  // target stays as it was.
  EXPECT_EQ(target, marker());

  m_preview.thumbnail().wmf.clear();
  m_preview.DrawToQImage(&target);
  EXPECT_EQ(target.convertToFormat(QImage::Format_ARGB32), green);
  // A null target has to be accepted; the check is that the call returns.
  m_preview.DrawToQImage(nullptr);

  m_preview.Clear();
  EXPECT_FALSE(m_preview.HasPreview());
}

// ezdxf's drawing with a THUMBNAILIMAGE section: its bitmap is the preview.
TEST_F(WyPreviewBitmap, ADrawingsThumbnailIsItsPreview)
{
  ASSERT_TRUE(m_preview.Read(CWyString(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/thumbnail_r2000.dxf"))));
  EXPECT_TRUE(m_preview.HasPreview());
  QImage target;
  m_preview.DrawToQImage(&target);
  // The 3 x 2 bitmap the oracle wrote bottom row first: red, green, blue
  // under three white pixels.
  ASSERT_EQ(target.size(), QSize(3, 2));
  const QRgb expected[2][3] = {{qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)},
                               {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}};
  // The alpha bits are set before comparing, so only the colours count.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(target.pixel(x, y) | 0xFF000000u, expected[y][x]) << x << "," << y;
  // A drawing that is cut short has none, and says so.
  EXPECT_FALSE(m_preview.Read(CWyString(write("cut.dxf", "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n40\n"))));
  // A failed read also drops the preview of the drawing read before it.
  EXPECT_FALSE(m_preview.HasPreview());
}

TEST_F(WyPreviewBitmap, PicturesThroughQt)
{
  QImage picture(5, 4, QImage::Format_ARGB32);
  // The picture is partly transparent, so the comparison also shows that alpha survives reading
  // and drawing.
  picture.fill(qRgba(10, 20, 30, 200));
  const QString path = m_folder.filePath("picture.png");
  ASSERT_TRUE(picture.save(path));
  ASSERT_TRUE(m_preview.Read(CWyString(path)));
  EXPECT_TRUE(m_preview.HasPreview());
  QImage target;
  m_preview.DrawToQImage(&target);
  EXPECT_EQ(target.convertToFormat(QImage::Format_ARGB32), picture);

  // A drawing without a preview after it: nothing is left of the picture.
  ASSERT_TRUE(m_preview.Read(
    CWyString(write("drawing.DXF", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n"))));
  // Read succeeded, because a drawing without a preview is no error. Its answer and HasPreview are
  // separate facts.
  EXPECT_FALSE(m_preview.HasPreview());
  target = marker();
  m_preview.DrawToQImage(&target);
  EXPECT_EQ(target, marker());

  // A picture that claims 10^10 pixels is not decoded; a file that is no
  // picture has none.
  for (const QString& other : {kFixtures + "huge.png", write("notes.txt", "no picture")})
  {
    // Both files count as read, but neither gives a preview.
    ASSERT_TRUE(m_preview.Read(CWyString(other))) << other.toStdString();
    EXPECT_FALSE(m_preview.HasPreview()) << other.toStdString();
  }
}

TEST_F(WyPreviewBitmap, PathsThatAreNoFiles)
{
  // An empty path, a missing file and a folder are refused alike.
  for (const QString& path : {QString(), m_folder.filePath("missing.png"), m_folder.path()})
    EXPECT_FALSE(m_preview.Read(CWyString(path))) << path.toStdString();
}

TEST_F(WyPreviewBitmap, CreateMakesAReaderOfTheCaller)
{
  // The caller owns the reader that Create makes, so it goes into a smart pointer at once.
  const std::unique_ptr<CWyPreviewBitmap> pReader(CWyPreviewBitmap::Create());
  ASSERT_TRUE(pReader);
  EXPECT_FALSE(pReader->HasPreview());
  // The extension is accepted in capitals. "dib" is no bitmap, so HasPreview only tells that there
  // are bytes and not that they can be drawn.
  EXPECT_TRUE(pReader->Read(CWyString(write("legacy.KMB", legacyWith("dib").bytes()))));
  EXPECT_TRUE(pReader->HasPreview());
}

TEST_F(WyPreviewBitmap, PicturesBecome32BitPixels)
{
  QImage argb(3, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      argb.setPixel(x, y, qRgba(x * 80, y * 200, 7, x == 1 ? 255 : 128));
  for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_Indexed8,
                                QImage::Format_Mono, QImage::Format_RGB16})
  {
    QImage image = argb.convertToFormat(format);
    OdThumbnailImage thumbnail;
    CWyPreviewBitmapImpl::imgGetPreviewBitmap(image, &thumbnail);
    // Computed from the converted image and not from argb, since formats like Mono or RGB16 have
    // already lost colours.
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    // The array holds bare pixels without a header: 3 x 2 pixels of 4 bytes, 24 in all. Rows of
    // 32-bit pixels have no padding, so one comparison covers both.
    ASSERT_EQ(thumbnail.bmp.size(), 3u * 2u * 4u) << format;
    EXPECT_EQ(std::memcmp(thumbnail.bmp.getPtr(), expected.constBits(), 24), 0) << format;
  }
  OdThumbnailImage untouched;
  untouched.bmp = binary("kept");
  QImage null;
  // A null image leaves the thumbnail as it was instead of clearing it.
  CWyPreviewBitmapImpl::imgGetPreviewBitmap(null, &untouched);
  EXPECT_EQ(asString(untouched.bmp), "kept");
}
