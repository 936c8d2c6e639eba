// The preview readers on bytes of any file a file dialog passes over: the
// legacy drawing reader with the bitmap it finds, pictures through Qt, and
// the bitmap part drawn directly.
#include <QtCore/QBuffer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cstdint>
#include <cstring>
#include <string>

#include "documents/files/WyPreviewBitmap.h"
#include "support/MemoryStream.h"

namespace
{
// Lets the tests fill the thumbnail as the SDK's reader would.
class Preview : public CWyPreviewBitmapImpl
{
public:
  void setBmp(const std::string& bytes)
  {
    m_thumbnail.bmp.resize(OdUInt32(bytes.size()));
    if (!bytes.empty())
      std::memcpy(m_thumbnail.bmp.asArrayPtr(), bytes.data(), bytes.size());
  }
};

void draw(Preview& preview)
{
  QImage target;
  preview.DrawToQImage(&target);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* pApp = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)pApp;

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Preview preview;
  preview.Read(MemoryStream::create(bytes), CWyPreviewBitmapImpl::kLegacyDrawing, nullptr);
  draw(preview);

  QBuffer device;
  device.setData(bytes.data(), int(bytes.size()));
  device.open(QIODevice::ReadOnly);
  preview.Read(MemoryStream::create(bytes), CWyPreviewBitmapImpl::kImage, &device);
  draw(preview);

  preview.Clear();
  preview.setBmp(bytes);
  draw(preview);
  return 0;
}
