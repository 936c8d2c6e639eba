// The transforms and world clip boundaries ezdxf gives the underlay
// references of data/dxf/underlays_r2000.dxf (tests/sdk/oracles/underlay_oracle.py),
// read from underlays_r2000_matrices.txt.
#pragma once
#include <QFile>
#include <QTextStream>
#include <map>
#include <vector>

#include "ge/GePoint3d.h"
#include "support/InsertOracle.h"

namespace UnderlayOracle
{
// Both maps are keyed by the handle of the underlay reference.
struct Data
{
  std::map<OdUInt64, OdGeMatrix3d> transforms;
  std::map<OdUInt64, std::vector<OdGePoint3d>> worldClips;
};

inline Data load()
{
  Data oracle;
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/underlays_r2000_matrices.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // readLine keeps the newline, so an empty string means the end of the file, or a file that did
  // not open, and not a blank line.
  for (QString line; !(line = QString::fromUtf8(file.readLine())).isEmpty();)
  {
    QTextStream in(&line);
    // A line starting with "clip" holds that word, a handle, a point count and then x y z per
    // point; other lines hold a handle and the matrix rows.
    if (!line.startsWith(QLatin1String("clip")))
    {
      const OdUInt64 handle = InsertOracle::readHandle(in);
      oracle.transforms[handle] = InsertOracle::readRows(in);
      continue;
    }
    QString word;
    int count = 0;
    in >> word;
    const OdUInt64 handle = InsertOracle::readHandle(in);
    in >> count;
    // Indexing creates the entry, so a clip with a count of 0 is present with no points.
    std::vector<OdGePoint3d>& points = oracle.worldClips[handle];
    for (int i = 0; i < count; ++i)
    {
      OdGePoint3d p;
      in >> p.x >> p.y >> p.z;
      points.push_back(p);
    }
  }
  return oracle;
}
} // namespace UnderlayOracle
