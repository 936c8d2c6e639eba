// The geometry ezdxf 0.18.1 states for the curves of data/dxf/curves_r2000.dxf,
// written into data/text/ by tests/sdk/oracles/dbcurve_oracle.py:
// dbcurve_lwpolylines.txt and dbcurve_polylines.txt (vertices and segment
// middles in world coordinates, as many as the polyline has), dbcurve_lines.txt
// (rays and xlines), dbcurve_splines.txt and dbcurve_spline_queries.txt (the
// points the splines' nearest points are to).
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace DbCurveOracle
{
struct Polyline
{
  unsigned long long handle;
  int numVerts;
  bool closed;
  double world[8][3];  // vertices in world coordinates
  double middle[8][3]; // of each segment, world
  double length;
  double area;
};

struct Line
{
  std::string type;
  unsigned long long handle;
  double base[3];
  double unitDir[3];
};

struct Spline
{
  unsigned long long handle;
  int degree;
  bool rational;
  int numControlPoints;
  double range[2];
  double params[5];
  double points[5][3];
  double firstDerivs[5][3];
  double secondDerivs[5][3];
  double length;
  double area; // -1 for an open or non-planar spline
  double nearest[3][3]; // to the queries
};

struct SplineQuery
{
  double point[3];
};

struct Polyline2d3d
{
  unsigned long long handle;
  bool is3d;
  int numVerts;
  bool closed;
  double world[8][3];
  double middle[8][3];
  double length;
  double area; // -1 for a 3D polyline
};

// From field i on: the vertices, a middle a segment, the length and the area.
template <class P>
void readPolyline(const OracleRecord& r, std::size_t i, P& polyline)
{
  const int segments = polyline.closed ? polyline.numVerts : polyline.numVerts - 1;
  for (int v = 0; v < polyline.numVerts && v < 8; ++v)
    for (double& c : polyline.world[v])
      c = r.number(i++);
  for (int s = 0; s < segments && s < 8; ++s)
    for (double& c : polyline.middle[s])
      c = r.number(i++);
  polyline.length = r.number(i++);
  polyline.area = r.number(i++);
  EXPECT_EQ(i, r.size()) << "fields left over in polyline " << polyline.handle;
}

inline std::vector<Polyline> polylines()
{
  return oracleTable<Polyline>("dbcurve_lwpolylines.txt", [](const OracleRecord& r) {
    Polyline p{};
    p.handle = static_cast<unsigned long long>(r.integer(0));
    p.numVerts = int(r.integer(1));
    p.closed = r.flag(2);
    readPolyline(r, 3, p);
    return p;
  });
}

inline std::vector<Polyline2d3d> polylines2d3d()
{
  return oracleTable<Polyline2d3d>("dbcurve_polylines.txt", [](const OracleRecord& r) {
    Polyline2d3d p{};
    p.handle = static_cast<unsigned long long>(r.integer(0));
    p.is3d = r.flag(1);
    p.numVerts = int(r.integer(2));
    p.closed = r.flag(3);
    readPolyline(r, 4, p);
    return p;
  });
}

inline std::vector<Line> lines()
{
  return oracleTableOf("dbcurve_lines.txt", &Line::type, &Line::handle, &Line::base, &Line::unitDir);
}

inline std::vector<Spline> splines()
{
  return oracleTableOf("dbcurve_splines.txt", &Spline::handle, &Spline::degree, &Spline::rational,
                       &Spline::numControlPoints, &Spline::range, &Spline::params, &Spline::points,
                       &Spline::firstDerivs, &Spline::secondDerivs, &Spline::length, &Spline::area,
                       &Spline::nearest);
}

inline std::vector<SplineQuery> splineQueries()
{
  return oracleTableOf("dbcurve_spline_queries.txt", &SplineQuery::point);
}
} // namespace DbCurveOracle
