#include "views/ui/WyRasterImage.h"

#include <cstdint>


OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyRasterImage, OdGiRasterImageParam)

void CWyRasterImage::setImageSource(ImageSource) {}

void CWyRasterImage::setSourceFileName(const OdString&) {}

void CWyRasterImage::setTransparencyMode(TransparencyMode) {}

CWyRasterImageCache::~CWyRasterImageCache() = default;

CWyString CWyRasterImageCache::GenerateOleImageKey(const OdGiSelfGdiDrawable* pDrawable, unsigned int index)
{
  // The whole address: two live drawables 4 GiB apart would share a key if
  // only its low 32 bits were taken.
  CWyString key;
  key.format(L"%llx%x", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pDrawable)), index);
  return key;
}

std::vector<CWyString> CWyRasterImageCache::GenerateOleImageKeys(const OdGiSelfGdiDrawable* pDrawable)
{
  return {GenerateOleImageKey(pDrawable, 0), GenerateOleImageKey(pDrawable, 1)};
}

WY_DEFINE_ACCESSOR_NAMED(CWyRasterImageCache, g_pRasterImageCache, GetWyRasterImageCache, SetWyRasterImageCache)
