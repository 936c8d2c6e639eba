// Shells and meshes under the render modes: the triangles of a face
// with holes cover the area tests/sdk/oracles/face_area_oracle.py computes
// exactly, each inside the face and turning as its outer loop; the edges
// come once each.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "gi/GiGeometrySimplifier.h"
#include "support/OracleTable.h"

namespace
{
using Loop = std::vector<OdGePoint2d>;

// Keeps the triangles and edges as indices, the polygons as counts.
class ModeSimplifier : public OdGiGeometrySimplifier
{
public:
  explicit ModeSimplifier(OdInt32 mode) { m_renderMode = mode; }

  std::vector<std::array<OdInt32, 3>> triangles;
  std::vector<std::pair<OdInt32, OdInt32>> edges;
  int polygons = 0;
  int polylines = 0;

protected:
  void triangleOut(const OdInt32* vertexIndices, const OdGeVector3d*) override
  {
    triangles.push_back({vertexIndices[0], vertexIndices[1], vertexIndices[2]});
  }
  void polylineOut(OdInt32 numPoints, const OdInt32* vertexIndices) override
  {
    ASSERT_EQ(numPoints, 2);
    edges.emplace_back(vertexIndices[0], vertexIndices[1]);
  }
  void polylineOut(OdInt32, const OdGePoint3d*) override { ++polylines; }
  void polygonOut(OdInt32, const OdGePoint3d*) override { ++polygons; }
};

double rational(const std::string& text)
{
  const std::size_t slash = text.find('/');
  return slash == std::string::npos ? std::stod(text)
                                    : std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

std::vector<Loop> loopsOf(const std::string& text)
{
  std::vector<Loop> loops(1);
  std::string point;
  std::istringstream in(text);
  char c = 0;
  const auto flush = [&]() {
    if (point.empty())
      return;
    const std::size_t comma = point.find(',');
    loops.back().emplace_back(rational(point.substr(0, comma)), rational(point.substr(comma + 1)));
    point.clear();
  };
  while (in.get(c))
  {
    if (c == ';' || c == '|')
      flush();
    if (c == '|')
      loops.emplace_back();
    else if (c != ';')
      point += c;
  }
  flush();
  return loops;
}

// Even-odd over every loop: inside the outer loop and outside the holes.
bool insideFace(const std::vector<Loop>& loops, const OdGePoint2d& p)
{
  bool inside = false;
  for (const Loop& loop : loops)
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
      if ((loop[i].y > p.y) != (loop[j].y > p.y) &&
          p.x < loop[j].x + (loop[i].x - loop[j].x) * (p.y - loop[j].y) / (loop[i].y - loop[j].y))
        inside = !inside;
  return inside;
}

double signedArea(const Loop& loop)
{
  double area = 0.0;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
    area += loop[j].x * loop[i].y - loop[i].x * loop[j].y;
  return 0.5 * area;
}

struct Shell
{
  OdGePoint3dArray vertices;
  std::vector<OdInt32> faces;
};

// The loops on a plane of the frame, a face of one shell.
Shell shellOf(const std::vector<Loop>& loops, const OdGeMatrix3d& frame)
{
  Shell shell;
  for (std::size_t k = 0; k < loops.size(); ++k)
  {
    const OdInt32 count = OdInt32(loops[k].size());
    shell.faces.push_back(k == 0 ? count : -count);
    for (const OdGePoint2d& p : loops[k])
    {
      shell.faces.push_back(OdInt32(shell.vertices.size()));
      shell.vertices.append(frame * OdGePoint3d(p.x, p.y, 0.0));
    }
  }
  return shell;
}

void run(ModeSimplifier& s, const Shell& shell)
{
  s.shellProc(OdInt32(shell.vertices.size()), shell.vertices.getPtr(), OdInt32(shell.faces.size()),
              shell.faces.data());
}

// The frames the faces are put on: the plane itself, a tilted one, one
// seen from below.
std::vector<OdGeMatrix3d> frames()
{
  OdGeMatrix3d tilted;
  tilted.setToRotation(0.7, OdGeVector3d(1.0, 2.0, 0.5).normal(), OdGePoint3d(3.0, -1.0, 2.0));
  tilted = OdGeMatrix3d::translation(OdGeVector3d(10.0, 20.0, -5.0)) * tilted;
  OdGeMatrix3d below;
  below.setToRotation(3.14159265358979323846, OdGeVector3d::kXAxis);
  return {OdGeMatrix3d(), tilted, below};
}

OdGePoint3d box(int i)
{
  return OdGePoint3d(i & 1, (i >> 1) & 1, (i >> 2) & 1);
}

// The unit box as six quads, each turning outward.
Shell boxShell()
{
  Shell shell;
  for (int i = 0; i < 8; ++i)
    shell.vertices.append(box(i));
  shell.faces = {4, 0, 2, 3, 1, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4, 4, 2, 6, 7, 3, 4, 0, 4, 6, 2, 4, 1, 3, 7, 5};
  return shell;
}

std::set<std::pair<OdInt32, OdInt32>> undirected(const std::vector<std::pair<OdInt32, OdInt32>>& edges)
{
  std::set<std::pair<OdInt32, OdInt32>> out;
  for (const auto& e : edges)
    out.insert(std::minmax(e.first, e.second));
  return out;
}
} // namespace

TEST(GiShellTriangulation, TrianglesCoverTheFaceWithHolesOnEveryPlane)
{
  for (const OracleRecord& row : oracleRecords("gi_face_areas.txt"))
  {
    const std::string name = row.text(0);
    const std::vector<Loop> loops = loopsOf(row.text(1));
    const double area = row.number(2);
    for (const OdGeMatrix3d& frame : frames())
    {
      const Shell shell = shellOf(loops, frame);
      const OdGeVector3d normal = frame * OdGeVector3d::kZAxis;
      ModeSimplifier s(5);
      run(s, shell);
      const OdGeMatrix3d toPlane = frame.inverse();
      // The oracle's loop may turn either way; the triangles turn as it.
      const double outer = signedArea(loops[0]) >= 0.0 ? 1.0 : -1.0;
      double covered = 0.0;
      for (const auto& t : s.triangles)
      {
        const OdGePoint3d &a = shell.vertices[t[0]], &b = shell.vertices[t[1]], &c = shell.vertices[t[2]];
        const OdGeVector3d twice = (b - a).crossProduct(c - a);
        EXPECT_GE(outer * twice.dotProduct(normal), -1e-9) << name;
        covered += 0.5 * twice.length();
        const OdGePoint3d centroid = toPlane * (a + (b - a) / 3.0 + (c - a) / 3.0);
        EXPECT_TRUE(insideFace(loops, OdGePoint2d(centroid.x, centroid.y))) << name;
      }
      EXPECT_NEAR(covered, area, 1e-9 * (1.0 + area)) << name;
    }
  }
}

// What a box shell and a mesh give under each mode: faces as polygons,
// triangles, edges, or both.
TEST(GiShellTriangulation, RenderModesDecideBetweenFacesAndEdges)
{
  struct Case
  {
    OdInt32 mode;
    std::size_t triangles, edges;
    int polygons;
  };
  const Case cases[] = {{0, 0, 0, 6}, {1, 0, 0, 6}, {2, 0, 12, 0}, {3, 12, 0, 0},
                        {4, 12, 0, 0}, {5, 12, 12, 0}, {6, 12, 12, 0}};
  std::set<std::pair<OdInt32, OdInt32>> boxEdges;
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit))
        boxEdges.insert({i, i | bit});
  for (const Case& c : cases)
  {
    ModeSimplifier s(c.mode);
    run(s, boxShell());
    EXPECT_EQ(s.triangles.size(), c.triangles) << c.mode;
    EXPECT_EQ(s.edges.size(), c.edges) << c.mode;
    EXPECT_EQ(s.polygons, c.polygons) << c.mode;
    if (c.edges)
    {
      EXPECT_EQ(undirected(s.edges), boxEdges) << c.mode;
    }
    // Each triangle turns outward, as its quad.
    for (const auto& t : s.triangles)
    {
      const OdGePoint3d a = box(t[0]), b = box(t[1]), c3 = box(t[2]);
      const OdGeVector3d out = ((a - OdGePoint3d(0.5, 0.5, 0.5)) + (b - a) / 3.0 + (c3 - a) / 3.0);
      EXPECT_GT((b - a).crossProduct(c3 - a).dotProduct(out), 0.0) << c.mode;
    }
  }

  // A 3 × 4 mesh: 6 cells, 12 triangles, 7 + 10 edges.
  OdGePoint3dArray grid;
  for (int i = 0; i < 12; ++i)
    grid.append(OdGePoint3d(i % 4, i / 4, 0.1 * i));
  ModeSimplifier s(5);
  s.meshProc(3, 4, grid.getPtr());
  EXPECT_EQ(s.triangles.size(), 12u);
  EXPECT_EQ(undirected(s.edges).size(), 17u);
  EXPECT_EQ(s.edges.size(), 17u);
}

// A vertex that is not finite drops the faces that use it and their edges;
// the other faces stay. A face that covers nothing gives no triangle.
TEST(GiShellTriangulation, FacesWithoutFiniteVerticesOrAreaAreDropped)
{
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (const double value : bad)
  {
    Shell shell = boxShell();
    shell.vertices[7].z = value;
    ModeSimplifier s(5);
    run(s, shell);
    // Three quads hold vertex 7.
    EXPECT_EQ(s.triangles.size(), 6u) << value;
    for (const auto& t : s.triangles)
      for (const OdInt32 i : t)
        EXPECT_NE(i, 7) << value;
    EXPECT_EQ(s.edges.size(), 9u) << value;
  }
}

// A million triangles from one shell, in reasonable time.
TEST(GiShellTriangulation, MillionTriangleShell)
{
  const int rows = 501, columns = 1001;
  Shell shell;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      shell.vertices.append(OdGePoint3d(c, r, std::sin(0.01 * c) * std::cos(0.02 * r)));
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c)
    {
      const OdInt32 a = r * columns + c;
      shell.faces.insert(shell.faces.end(), {4, a, a + 1, a + columns + 1, a + columns});
    }
  ModeSimplifier s(5);
  const auto start = std::chrono::steady_clock::now();
  run(s, shell);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(s.triangles.size(), 1000000u);
  // Every grid line segment once: rows × (columns − 1) + columns × (rows − 1).
  EXPECT_EQ(s.edges.size(), std::size_t(rows * (columns - 1) + columns * (rows - 1)));
#ifdef __SANITIZE_ADDRESS__
  // Instrumented code runs several times slower; the bound is for work that ends.
  EXPECT_LT(seconds, 300.0);
#else
  EXPECT_LT(seconds, 30.0);
#endif
}
