// The layouts, viewports, extended data and reactors ezdxf 0.18.1 reads back
// from the fixtures of data/dxf, and the preview bitmap of one, written into
// data/text/dxf_layout_files.txt, dxf_layouts.txt, dxf_viewports.txt,
// dxf_xdata.txt, dxf_reactors.txt and dxf_thumbnail.txt by
// tests/sdk/oracles/dxf_oracle.py.
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace DxfLayoutOracle
{
struct File
{
  std::string file;
  int tilemode;
  std::string currentLayout;
};

struct Layout
{
  std::string file;
  std::string name;
  unsigned long long handle, block;
  std::string blockName;
  int tabOrder, plotFlags, paperUnits, rotation;
  double paperSize[2], margins[4], customScale[2]; // margins left, bottom, right, top
  int stdScaleType;
  double stdScale, imageOrigin[2];
  unsigned long long activeViewport; // 0 for none
  int viewportCount;
};

struct Viewport
{
  std::string file;
  unsigned long long handle, block;
  double center[3], width, height;
  int status, number;
  double viewCenter[2], direction[3], target[3], viewHeight, twist, lensLength; // twist in radians
  int flags;
  int frozenCount;
  unsigned long long frozen[1];
};

struct XData
{
  std::string file;
  unsigned long long handle, extensionDictionary;
  int index, code;
  std::string text; // strings, handles and binary data in hex
  double numbers[3];
};

struct Reactor
{
  std::string file;
  unsigned long long handle, reactor;
};

// The bitmap of a drawing, as its THUMBNAILIMAGE section holds it.
struct Thumbnail
{
  std::string file;
  std::string hex;
};

inline std::vector<File> files()
{
  return oracleTableOf("dxf_layout_files.txt", &File::file, &File::tilemode, &File::currentLayout);
}

inline std::vector<Layout> layouts()
{
  return oracleTableOf("dxf_layouts.txt", &Layout::file, &Layout::name, &Layout::handle, &Layout::block,
                       &Layout::blockName, &Layout::tabOrder, &Layout::plotFlags, &Layout::paperUnits,
                       &Layout::rotation, &Layout::paperSize, &Layout::margins, &Layout::customScale,
                       &Layout::stdScaleType, &Layout::stdScale, &Layout::imageOrigin, &Layout::activeViewport,
                       &Layout::viewportCount);
}

inline std::vector<Viewport> viewports()
{
  return oracleTableOf("dxf_viewports.txt", &Viewport::file, &Viewport::handle, &Viewport::block, &Viewport::center,
                       &Viewport::width, &Viewport::height, &Viewport::status, &Viewport::number,
                       &Viewport::viewCenter, &Viewport::direction, &Viewport::target, &Viewport::viewHeight,
                       &Viewport::twist, &Viewport::lensLength, &Viewport::flags, &Viewport::frozenCount,
                       &Viewport::frozen);
}

inline std::vector<XData> xdata()
{
  return oracleTableOf("dxf_xdata.txt", &XData::file, &XData::handle, &XData::extensionDictionary, &XData::index,
                       &XData::code, &XData::text, &XData::numbers);
}

inline std::vector<Reactor> reactors()
{
  return oracleTableOf("dxf_reactors.txt", &Reactor::file, &Reactor::handle, &Reactor::reactor);
}

inline Thumbnail thumbnail()
{
  const std::vector<Thumbnail> thumbnails = oracleTableOf("dxf_thumbnail.txt", &Thumbnail::file, &Thumbnail::hex);
  return thumbnails.empty() ? Thumbnail() : thumbnails.front();
}
} // namespace DxfLayoutOracle
