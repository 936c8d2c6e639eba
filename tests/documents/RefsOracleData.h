// Written by tests/documents/oracles/refs_oracle.py from what ezdxf 0.18.1
// wrote into data/dxf/refs/. Do not edit.
#pragma once
#include <cstdint>

namespace RefsOracle
{
struct Hyperlink
{
  std::uint64_t handle;
  bool found;
  const char* url;
  const char* description;
};
// hyperlinks.dxf
constexpr Hyperlink kHyperlinks[] = {
  {0x2F, true, "https://example.org/plan", "Plan"},
  {0x31, true, "https://example.org/a", "sheet 2"},
  {0x32, true, "file:///plans/x.pdf", ""},
  {0x33, false, "", "no address"},
  {0x34, false, "", ""},
  {0x39, true, "https://example.org/door", "Door"},
  {0x3B, true, "https://example.org/own", ""},
};

struct Pick
{
  std::uint64_t dimension;
  double x, y;
  int lineIndex;
};
// dimensions.dxf: manual breaks from these first points
constexpr Pick kPicks[] = {
  {0x2F, 0.1, 1.5, 0},
  {0x2F, 9.9, 1.5, 1},
  {0x2F, 5.0, 3.05, 3},
  {0x2F, 2.0, 3.0, 3},
  {0x43, 0.0, 5.0, 3},
  {0x43, 6.1, 13.1, 3},
  {0x43, 1.0, 10.0, 3},
};
// dimensions.dxf: the other entities
constexpr std::uint64_t kCircleHandle = 0x54;
constexpr std::uint64_t kHatchHandle = 0x55;
constexpr std::uint64_t kLineHandle = 0x53;
constexpr std::uint64_t kLwpolylineHandle = 0x56;
} // namespace RefsOracle
