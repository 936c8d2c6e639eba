// What ezdxf 0.18.1 reads back from the fixtures of data/dxf, written into
// data/text/ by tests/sdk/oracles/dxf_oracle.py: dxf_fixtures.txt, the
// drawings' header values and counts, and dxf_entities.txt, their lines,
// circles, arcs and ellipses in file order.
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace DxfOracle
{
struct Entity
{
  std::string type;
  unsigned long long handle;
  std::string layer;
  int color; // 256 by layer
  double values[12]; // LINE start, end; CIRCLE centre, radius; ARC centre, radius,
                     // start, end (radians), normal; ELLIPSE centre, major, ratio, params
};

struct Fixture
{
  std::string file;
  int version;
  int codePage;
  unsigned long long handseed;
  int insunits, luprec, aunits;
  std::string layer;
  int layerCount;
  int modelSpaceCount; // entities, a polyline's vertices not counted
  int paperSpaceCount; // of the active paper layout
  std::vector<Entity> entities;
};

inline std::vector<Fixture> fixtures()
{
  std::vector<Fixture> fixtures =
    oracleTableOf("dxf_fixtures.txt", &Fixture::file, &Fixture::version, &Fixture::codePage, &Fixture::handseed,
                  &Fixture::insunits, &Fixture::luprec, &Fixture::aunits, &Fixture::layer, &Fixture::layerCount,
                  &Fixture::modelSpaceCount, &Fixture::paperSpaceCount);
  for (const OracleRecord& r : oracleRecords("dxf_entities.txt"))
  {
    Entity entity{r.text(1), static_cast<unsigned long long>(r.integer(2)), r.text(3), int(r.integer(4)), {}};
    for (std::size_t i = 5; i < r.size() && i < 5 + 12; ++i)
      entity.values[i - 5] = r.number(i);
    for (Fixture& fixture : fixtures)
      if (fixture.file == r.text(0))
        fixture.entities.push_back(entity);
  }
  return fixtures;
}
} // namespace DxfOracle
