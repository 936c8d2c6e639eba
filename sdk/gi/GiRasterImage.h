// Raster images as the drawing pipeline reads them, and the drawables that
// paint themselves through the platform's own drawing (OLE objects). The
// SDK gives the interfaces and the defaults the library keeps; images
// and drawables are the application's.
#pragma once
#include "SdkExport.h"
#include "cm/CmAcadPalette.h"
#include "root/OdString.h"
#include "root/OdTypes.h"
#include "root/RxClass.h"
#include "root/RxObject.h"

class SDK_EXPORT OdGiRasterImage : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiRasterImage);

  enum ImageSource
  {
    kUndefinedSource = -1,
    kFromDwg = 0,
    kFromFile = 1
  };
  enum TransparencyMode
  {
    kTransparencyDef = -1,
    kTransparencyOff = 0,
    kTransparency1Bit = 1
  };
  // The drawing units an image is scaled in, as DXF numbers them.
  enum Units
  {
    kNone = 0,
    kMillimeter,
    kCentimeter,
    kMeter,
    kKilometer,
    kInch,
    kFoot,
    kYard,
    kMile
  };

  // How the bits of a pixel hold its colour: per channel the offset of its
  // lowest bit and its number of bits, and the bits of the whole pixel.
  struct tagPixelFormatInfo
  {
    OdUInt8 redOffset = 0;
    OdUInt8 numRedBits = 0;
    OdUInt8 greenOffset = 0;
    OdUInt8 numGreenBits = 0;
    OdUInt8 blueOffset = 0;
    OdUInt8 numBlueBits = 0;
    OdUInt8 alphaOffset = 0;
    OdUInt8 numAlphaBits = 0;
    OdUInt8 bitsPerPixel = 0;
  };
  typedef tagPixelFormatInfo PixelFormatInfo;

  virtual OdUInt32 pixelWidth() const = 0;
  virtual OdUInt32 pixelHeight() const = 0;
  virtual OdUInt32 colorDepth() const = 0;
  virtual OdUInt32 numColors() const = 0;
  virtual ODCOLORREF color(OdUInt32 colorIndex) const = 0;
  virtual OdUInt32 paletteDataSize() const = 0;
  virtual void paletteData(OdUInt8* bytes) const = 0;
  virtual void scanLines(OdUInt8* bytes, OdUInt32 firstScanline, OdUInt32 numLines = 1) const = 0;
  virtual const OdUInt8* scanLines() const = 0;

  // No resolution of its own: both 0.
  virtual void defaultResolution(double& xPelsPerUnit, double& yPelsPerUnit) const;
  // Black.
  virtual ODCOLORREF transparentColor() const;
  // Whole bytes for the pixels of one line, padded to 32 bits.
  virtual OdUInt32 scanLineSize() const;
  virtual ImageSource imageSource() const;
  virtual const OdString& sourceFileName() const;
  virtual TransparencyMode transparencyMode() const;
  // Null: the SDK does not crop.
  virtual OdSmartPtr<OdGiRasterImage> crop(OdUInt32 x, OdUInt32 y, OdUInt32 width, OdUInt32 height) const;
  // Null: no implementation object behind it.
  virtual void* imp() const;
};

// A raster image whose source, file name and transparency can be set.
class SDK_EXPORT OdGiRasterImageParam : public OdGiRasterImage
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiRasterImageParam);

  virtual void setImageSource(ImageSource source) = 0;
  virtual void setSourceFileName(const OdString& fileName) = 0;
  virtual void setTransparencyMode(TransparencyMode mode) = 0;
};

// A drawable that paints itself with the platform's drawing into a
// rectangle; the library only takes its address.
class SDK_EXPORT OdGiSelfGdiDrawable : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiSelfGdiDrawable);
};
