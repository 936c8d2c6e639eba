// What ezdxf 0.18.1 wrote into data/dxf/refs/, read from data/text/ where
// tests/documents/oracles/refs_oracle.py wrote it: refs_hyperlinks.txt, the
// hyperlinks of hyperlinks.dxf by handle; refs_picks.txt, the line index of
// the manual break from each first point on a dimension of dimensions.dxf;
// refs_handles.txt, the other entities of dimensions.dxf by kind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace RefsOracle
{
struct Hyperlink
{
  std::uint64_t handle;
  bool found;
  std::string url;
  std::string description;
};

inline std::vector<Hyperlink> hyperlinks()
{
  return oracleTable<Hyperlink>("refs_hyperlinks.txt", [](const OracleRecord& r) {
    return Hyperlink{std::uint64_t(r.integer(0)), r.flag(1), r.text(2), r.text(3)};
  });
}

struct Pick
{
  std::uint64_t dimension;
  double x, y;
  int lineIndex;
};

inline std::vector<Pick> picks()
{
  return oracleTable<Pick>("refs_picks.txt", [](const OracleRecord& r) {
    return Pick{std::uint64_t(r.integer(0)), r.number(1), r.number(2), int(r.integer(3))};
  });
}

// circle, hatch, line, lwpolyline.
inline std::uint64_t handle(const std::string& kind)
{
  return std::uint64_t(oracleNamed("refs_handles.txt", kind).integer(1));
}
} // namespace RefsOracle
