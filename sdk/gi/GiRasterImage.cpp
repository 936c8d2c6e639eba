/*
 * Registers the three classes with the runtime class system and gives the answers an image
 * inherits unless it overrides them. All but scanLineSize are fixed; that one asks the derived
 * image for its width and depth.
 */
#include "gi/GiRasterImage.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiRasterImage, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiRasterImageParam, OdGiRasterImage)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiSelfGdiDrawable, OdRxObject)

void OdGiRasterImage::defaultResolution(double& xPelsPerUnit, double& yPelsPerUnit) const
{
  xPelsPerUnit = yPelsPerUnit = 0.0;
}

ODCOLORREF OdGiRasterImage::transparentColor() const
{
  return 0;
}

OdUInt32 OdGiRasterImage::scanLineSize() const
{
  // Ten pixels of 24 bits are 240 bits, rounded up to 8 words of 32 bits, so 32 bytes.
  const OdUInt32 bits = pixelWidth() * colorDepth();
  return ((bits + 31) / 32) * 4;
}

OdGiRasterImage::ImageSource OdGiRasterImage::imageSource() const
{
  return kUndefinedSource;
}

const OdString& OdGiRasterImage::sourceFileName() const
{
  return OdString::kEmpty;
}

OdGiRasterImage::TransparencyMode OdGiRasterImage::transparencyMode() const
{
  return kTransparencyDef;
}

OdSmartPtr<OdGiRasterImage> OdGiRasterImage::crop(OdUInt32, OdUInt32, OdUInt32, OdUInt32) const
{
  return OdSmartPtr<OdGiRasterImage>();
}

void* OdGiRasterImage::imp() const
{
  return nullptr;
}
