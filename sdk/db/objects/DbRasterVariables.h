// The drawing's settings for raster images: whether their frames show, the
// quality they are drawn at and the units they are scaled in. One object,
// the entry "ACAD_IMAGE_VARS" of the named-objects dictionary.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "gi/GiRasterImage.h"

class OdDbDatabase;

class SDK_EXPORT OdDbRasterVariables : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbRasterVariables);

public:
  enum FrameSettings
  {
    kImageFrameInvalid = -1,
    kImageFrameOff = 0,
    kImageFrameAbove = 1,
    kImageFrameBelow = 2
  };
  enum ImageQuality
  {
    kImageQualityInvalid = -1,
    kImageQualityDraft = 0,
    kImageQualityHigh = 1
  };

  FrameSettings imageFrame() const { return m_frame; }
  void setImageFrame(FrameSettings frame) { m_frame = frame; }
  ImageQuality imageQuality() const { return m_quality; }
  void setImageQuality(ImageQuality quality) { m_quality = quality; }
  OdGiRasterImage::Units userScale() const { return m_units; }
  void setUserScale(OdGiRasterImage::Units units) { m_units = units; }

  // The database's object, made and entered in the named-objects
  // dictionary when it has none.
  static OdSmartPtr<OdDbRasterVariables> openRasterVariables(OdDbDatabase* pDb,
                                                             OdDb::OpenMode openMode = OdDb::kForRead);

private:
  FrameSettings m_frame = kImageFrameAbove;
  ImageQuality m_quality = kImageQualityHigh;
  OdGiRasterImage::Units m_units = OdGiRasterImage::kNone;
};

typedef OdSmartPtr<OdDbRasterVariables> OdDbRasterVariablesPtr;
