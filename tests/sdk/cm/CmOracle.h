// Colour truth from ezdxf, written into data/text/ by
// tests/sdk/oracles/cm_oracle.py: cm_palettes.txt, the index colours' RGB
// (0xRRGGBB) on dark and light backgrounds; cm_values.txt, the raw colour and
// transparency values by name; cm_index_colors.txt, the raw values of index
// colours; cm_true_colors.txt, true colours with their raw values and the
// nearest index colour (1..255 of the dark palette, first on ties).
#pragma once
#include <string>
#include <vector>

#include "root/OdTypes.h"
#include "support/OracleTable.h"

// The 256 entries of the dark (model space) or light (paper space) palette.
inline std::vector<unsigned int> cmOraclePalette(bool dark)
{
  return oracleTable<unsigned int>("cm_palettes.txt", [dark](const OracleRecord& r) {
    return static_cast<unsigned int>(r.integer(dark ? 1 : 2));
  });
}

// raw_by_layer, raw_by_block, raw_none, transparency_opaque,
// transparency_half, transparency_by_block.
inline OdUInt32 cmOracleValue(const std::string& name)
{
  return static_cast<OdUInt32>(oracleNamed("cm_values.txt", name).integer(1));
}

struct RawIndexColor
{
  int index;
  OdUInt32 raw;
};

inline std::vector<RawIndexColor> cmOracleIndexColors()
{
  return oracleTableOf("cm_index_colors.txt", &RawIndexColor::index, &RawIndexColor::raw);
}

struct TrueColorSample
{
  int r, g, b;
  OdUInt32 raw;
  int nearestIndex;
};

inline std::vector<TrueColorSample> cmOracleTrueColors()
{
  return oracleTableOf("cm_true_colors.txt", &TrueColorSample::r, &TrueColorSample::g, &TrueColorSample::b,
                       &TrueColorSample::raw, &TrueColorSample::nearestIndex);
}
