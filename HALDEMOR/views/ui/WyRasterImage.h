// The library's raster image class and the application's raster image cache
// (attached images and the pictures of OLE objects), both implemented by the
// application. The cache interface builds the keys of OLE pictures.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "gi/GiRasterImage.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyRasterImage : public OdGiRasterImageParam
{
  OD_RX_DECLARE_MEMBERS(CWyRasterImage);

  // Source, file name and transparency come with the picture; setting them
  // has no effect.
  void setImageSource(ImageSource source) override;
  void setSourceFileName(const OdString& fileName) override;
  void setTransparencyMode(TransparencyMode mode) override;
};

class HALDEMOR_EXPORT CWyRasterImageCache
{
public:
  virtual ~CWyRasterImageCache();
  virtual OdSmartPtr<OdGiRasterImage> Find(const CWyString& key) = 0;
  virtual void Add(const CWyString& key, OdGiRasterImage* pImage) = 0;
  virtual void Remove(const CWyString& key) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const CWyString& key) = 0;
  virtual int Count() = 0;
  virtual void SetMaxSize(OdUInt64 bytes) = 0;
  virtual OdUInt64 GetMaxSize() = 0;
  virtual OdUInt64 GetSize() = 0;
  virtual void Purge() = 0;

  // The lower-case hexadecimal of the drawable's whole address followed by
  // that of the index, e.g. "ab121" for address 0xab12 and index 1.
  static CWyString GenerateOleImageKey(const OdGiSelfGdiDrawable* pDrawable, unsigned int index);
  // The keys of the indices 0 and 1.
  static std::vector<CWyString> GenerateOleImageKeys(const OdGiSelfGdiDrawable* pDrawable);
};

WY_DECLARE_ACCESSOR_NAMED(CWyRasterImageCache, g_pRasterImageCache, GetWyRasterImageCache,
                          SetWyRasterImageCache);
