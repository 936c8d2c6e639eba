// WySelectionSetHelper::Select as a command runs it, over a scripted user
// input in a top view.
//
// BM_WindowCrossings: a window of 1000 x 1000 dragged over 100 000 picked
// lines of the database, each crossing its outline; in the same run GEOS's
// prepared window outline tested with intersects() against the same lines,
// built beforehand, and intersection() taken of those that meet it. "ratio"
// is our time over GEOS's (target: at most 1); "points" and "geos_points" are
// the crossings each finds, "mismatches" the points not matched by one of
// the other's within 1e-9.
//
// BM_PickOnHatch: a single pick on a hatch of 19 999 pattern lines (each
// becomes a line asked for its near point); beside it the bare near-point
// query of the same lines, made beforehand, and the nearest of the answers.
#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BenchUtil.h"
#include "commands/WyKeywordArray.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeSelectionSet.h"
#include "host/FakeUserIO.h"
#include "host/FakeView.h"
#include "selection/WySelectionSetHelper.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
constexpr int kLines = 100000;
constexpr double kSide = 1000.0;
constexpr int kHatchLines = 19999;
const CWyViewClassRegistration kViewClass;

struct Segment
{
  OdGePoint2d a, b;
};

// Each line crosses one side of the window at a random place, at a random
// angle, reaching 1 to 50 units to either side.
std::vector<Segment> crossingLines()
{
  std::mt19937 rng(73);
  std::uniform_real_distribution<double> along(0.0, kSide), angle(0.1, 3.0), reach(1.0, 50.0);
  std::uniform_int_distribution<int> side(0, 3);
  std::vector<Segment> out;
  for (int i = 0; i < kLines; ++i)
  {
    const double t = along(rng);
    const int s = side(rng);
    const OdGePoint2d on = s == 0 ? OdGePoint2d(t, 0) : s == 1 ? OdGePoint2d(kSide, t)
                         : s == 2 ? OdGePoint2d(t, kSide) : OdGePoint2d(0, t);
    const double turn = angle(rng) + (s % 2 ? 1.5707963267948966 : 0.0);
    const OdGeVector2d dir(std::cos(turn), std::sin(turn));
    out.push_back(Segment{on - dir * reach(rng), on + dir * reach(rng)});
  }
  return out;
}

// The scripted user: a pick on empty space at the first corner, then the
// second corner; or a pick that selected the set's entries.
class ScriptedUserIO : public CWyFakeUserIO
{
public:
  int SelectObjects(const CWyString&, CWySelectionSet*, int, OdGePoint3d& picked, int&, int, int, int) override
  {
    picked = m_first;
    return m_window ? WyResult::kFailed : WyResult::kOk;
  }
  int SelectByMode(int, CWySelectionSet*, int, const CWyString&, const CWyString&, int, OdGePoint3dArray& points,
                   int, int, int) override
  {
    points.append(m_second);
    return WyResult::kOk;
  }
  bool m_window = true;
  OdGePoint3d m_first;
  OdGePoint3d m_second;
};

class PickStep : public CWySelectionData
{
public:
  SelectionMethod GetSelectionMethod() const override { return kPick; }
  int GetPointCount() const override { return 0; }
  const InputPoint* GetPoints() const override { return nullptr; }
};

// One document with its context, view and database; each selection gets a
// new set holding the picked entries.
struct Scene
{
  Scene()
  {
    context.m_pUserIO = &io;
    context.m_pDocument = &document;
    document.m_pCommandContext = &context;
    view.m_position = OdGePoint3d(kSide / 2, kSide / 2, 100);
    view.m_target = OdGePoint3d(kSide / 2, kSide / 2, 0);
    view.m_dFieldWidth = view.m_dPixelWidth = 2 * kSide;
    view.m_dFieldHeight = view.m_dPixelHeight = 2 * kSide;
    pDb = DbTest::newDatabase();
  }
  std::vector<CWySelectionPoint> Select(CWySelectionData::SelectionMethod method)
  {
    CWyFakeSelectionSet* pSet = new CWyFakeSelectionSet;
    pSet->entries = entries;
    pSet->selectionData.push_back(&step);
    document.m_pNewSelectionSet = pSet;
    std::vector<CWySelectionPoint> points;
    WySelectionSetHelper::Select(&view, &context, method, 0, CWyString(L"Select"), keywords, points, nullptr,
                                 WySelectionSetHelper::SelectionUserData(), nullptr, nullptr);
    return points;
  }

  CWyFakeHost host;
  ScriptedUserIO io;
  CWyFakeCommandContext context;
  CWyFakeDocument document;
  CWyFakeView view;
  CWyKeywordArray keywords;
  PickStep step;
  OdDbDatabasePtr pDb;
  std::vector<CWyFakeSelectionSet::Entry> entries;
};

GEOSGeometry* lineString(GEOSContextHandle_t h, const std::vector<OdGePoint2d>& points)
{
  GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, unsigned(points.size()), 2);
  for (unsigned i = 0; i < points.size(); ++i)
    GEOSCoordSeq_setXY_r(h, s, i, points[i].x, points[i].y);
  return GEOSGeom_createLineString_r(h, s);
}

void appendPoints(GEOSContextHandle_t h, const GEOSGeometry* g, std::vector<OdGePoint2d>& out)
{
  const int parts = GEOSGetNumGeometries_r(h, g);
  for (int i = 0; i < parts; ++i)
  {
    const GEOSGeometry* part = GEOSGetGeometryN_r(h, g, i);
    if (GEOSGeomTypeId_r(h, part) != GEOS_POINT || GEOSisEmpty_r(h, part))
      continue;
    double x = 0, y = 0;
    GEOSGeomGetX_r(h, part, &x);
    GEOSGeomGetY_r(h, part, &y);
    out.emplace_back(x, y);
  }
}

// Points of each list not within the tolerance of a point of the other, both
// sorted by x.
int unmatched(std::vector<OdGePoint2d> ours, std::vector<OdGePoint2d> theirs, double tol)
{
  const auto byX = [](const OdGePoint2d& p, const OdGePoint2d& q) { return p.x < q.x; };
  std::sort(ours.begin(), ours.end(), byX);
  std::sort(theirs.begin(), theirs.end(), byX);
  const auto missing = [&](const std::vector<OdGePoint2d>& from, const std::vector<OdGePoint2d>& in) {
    int count = 0;
    for (const OdGePoint2d& p : from)
    {
      auto it = std::lower_bound(in.begin(), in.end(), OdGePoint2d(p.x - tol, 0), byX);
      bool found = false;
      for (; it != in.end() && it->x <= p.x + tol && !found; ++it)
        found = std::abs(it->y - p.y) <= tol;
      count += !found;
    }
    return count;
  };
  return missing(ours, theirs) + missing(theirs, ours);
}

void BM_WindowCrossings(benchmark::State& state)
{
  Scene scene;
  const std::vector<Segment> lines = crossingLines();
  for (const Segment& s : lines)
  {
    const OdDbObjectId id =
      DbTest::appendToModelSpace(scene.pDb.get(), DbTest::line(OdGePoint3d(s.a.x, s.a.y, 0), OdGePoint3d(s.b.x, s.b.y, 0)));
    scene.entries.push_back(CWyFakeSelectionSet::Entry{id, {}, {}});
  }
  scene.io.m_first = OdGePoint3d(0, 0, 0);
  scene.io.m_second = OdGePoint3d(kSide, kSide, 0);

  GEOSContextHandle_t h = GEOS_init_r();
  std::vector<GEOSGeometry*> geosLines;
  for (const Segment& s : lines)
    geosLines.push_back(lineString(h, {s.a, s.b}));
  GEOSGeometry* outline = lineString(h, {{0, 0}, {0, kSide}, {kSide, kSide}, {kSide, 0}, {0, 0}});

  double ours = 0.0, theirs = 0.0;
  std::vector<OdGePoint2d> found, geosFound;
  for (auto _ : state)
  {
    std::vector<CWySelectionPoint> points;
    ours += seconds([&] { points = scene.Select(CWySelectionData::kWindow); });
    found.clear();
    for (const CWySelectionPoint& p : points)
      found.emplace_back(p.point.x, p.point.y);
    theirs += seconds([&] {
      geosFound.clear();
      const GEOSPreparedGeometry* prepared = GEOSPrepare_r(h, outline);
      for (GEOSGeometry* line : geosLines)
        if (GEOSPreparedIntersects_r(h, prepared, line) == 1)
        {
          GEOSGeometry* meet = GEOSIntersection_r(h, outline, line);
          appendPoints(h, meet, geosFound);
          GEOSGeom_destroy_r(h, meet);
        }
      GEOSPreparedGeom_destroy_r(h, prepared);
    });
  }
  const double n = double(state.iterations());
  state.counters["ms"] = 1e3 * ours / n;
  state.counters["geos_ms"] = 1e3 * theirs / n;
  state.counters["ratio"] = ours / theirs;
  state.counters["points"] = double(found.size());
  state.counters["geos_points"] = double(geosFound.size());
  state.counters["mismatches"] = unmatched(found, geosFound, 1e-9);
  for (GEOSGeometry* g : geosLines)
    GEOSGeom_destroy_r(h, g);
  GEOSGeom_destroy_r(h, outline);
  GEOS_finish_r(h);
}
BENCHMARK(BM_WindowCrossings)->Unit(benchmark::kMillisecond)->Iterations(3);

// Lines y = 0.5 + k across [0, 1] x [0, 19 999].
OdDbHatchPtr linedHatch()
{
  OdHatchPattern pattern;
  pattern.resize(1);
  pattern[0].m_basePoint = OdGePoint2d(0.0, 0.5);
  pattern[0].m_patternOffset = OdGeVector2d(0.0, 1.0);
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", pattern);
  OdGePoint2dArray corners;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, kHatchLines),
                               OdGePoint2d(0, kHatchLines)})
    corners.append(p);
  pHatch->appendLoop(OdDbHatch::kExternal, corners, OdGeDoubleArray());
  return pHatch;
}

void BM_PickOnHatch(benchmark::State& state)
{
  Scene scene;
  const OdDbHatchPtr pHatch = linedHatch();
  scene.entries.push_back(CWyFakeSelectionSet::Entry{DbTest::appendToModelSpace(scene.pDb.get(), pHatch), {}, {}});
  const OdGePoint3d pick(0.3, 1234.2, 0);
  scene.io.m_window = false;
  scene.io.m_first = pick;
  std::vector<OdDbLinePtr> lines;
  for (int i = 0; i < pHatch->numHatchLines(); ++i)
  {
    OdGePoint2d a, b;
    pHatch->getHatchLineDataAt(i, a, b);
    lines.push_back(DbTest::line(OdGePoint3d(a.x, a.y, 0), OdGePoint3d(b.x, b.y, 0)));
  }
  const OdGeMatrix3d worldToEye = scene.view.GetWorldToEyeTransform();
  double ours = 0.0, bare = 0.0;
  OdGePoint3d selected, nearest;
  for (auto _ : state)
  {
    ours += seconds([&] {
      const std::vector<CWySelectionPoint> points = scene.Select(CWySelectionData::kPick);
      selected = points.empty() ? OdGePoint3d() : points.front().point;
    });
    bare += seconds([&] {
      double best = HUGE_VAL;
      for (const OdDbLinePtr& pLine : lines)
      {
        OdGePoint3dArray snaps;
        pLine->getOsnapPoints(OdDb::kOsModeNear, 0, pick, pick, worldToEye, snaps);
        for (const OdGePoint3d& p : snaps)
          if ((p - pick).lengthSqrd() < best)
          {
            best = (p - pick).lengthSqrd();
            nearest = p;
          }
      }
    });
  }
  const double n = double(state.iterations());
  state.counters["ms"] = 1e3 * ours / n;
  state.counters["bare_near_ms"] = 1e3 * bare / n;
  state.counters["ratio"] = ours / bare;
  state.counters["lines"] = double(lines.size());
  state.counters["same_point"] = selected.isEqualTo(nearest, OdGeTol(1e-9)) ? 1.0 : 0.0;
}
BENCHMARK(BM_PickOnHatch)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
