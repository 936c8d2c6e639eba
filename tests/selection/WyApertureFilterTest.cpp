// The leaves kept by the pick aperture against shapely's intersects() of the
// same pick square (data/text/selection_aperture_shapely.txt, written by
// tests/selection/oracles/aperture_oracle.py), the pieces of the polylines
// of data/dxf/explode_polylines_r2000.dxf against ezdxf's virtual_entities()
// (data/text/explode_ezdxf.txt), and the walk over a selection set.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "curves/classify/WyCurvesConvert.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbViewport.h"
#include "host/FakeSelectionSet.h"
#include "host/FakeView.h"
#include "selection/SelectionTestUtil.h"
#include "support/AbortingDocument.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/OracleLines.h"
#include "support/OracleTable.h"

using namespace SelectionTest;
using AbortingDocument = ExplodeFixtures::AbortingDocument;

namespace
{
// The answer alone does not tell whether the output is empty: a set holding just a line answers
// kFilterNothing and still leaves that line in the output, as SubentityPathsAndTheirMarkers shows.
constexpr int kFilterNothing = WySelectionSetHelper::kFilterNothing;
constexpr int kFilterLeaves = WySelectionSetHelper::kFilterLeaves;
constexpr int kFilterAborted = WySelectionSetHelper::kFilterAborted;
constexpr double kAperture = 5.0;

// In the fake top view one world unit is one pixel and the origin the
// view's centre.
int filter(const CWyView* pView, const CWyDetailedSubentPath& path, CWySubentPaths& out, double aperture = kAperture)
{
  return WySelectionSetHelper::FilterObjectByAperture(1, pView, path, 0x30, out, OdGePoint3d::kOrigin, OdGeTol(),
                                                      aperture, false, false);
}

// One index per leaf, in output order; a leaf without a piece of its own gives -1.
std::vector<int> indicesOf(const CWySubentPaths& out)
{
  std::vector<int> indices;
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
    indices.push_back(indexOf(leaf));
  return indices;
}

// Reads vertices written as x,y,bulge and separated by blanks: "0,0,1 10,0,0" gives (0,0) with
// bulge 1 and (10,0) with bulge 0. The value-initialized vertex leaves the bulge at 0 when a word
// has only x and y.
OdDbPolylinePtr polylineOf(const std::string& text, bool closed)
{
  std::vector<DbTest::LwVertex> vertices;
  std::istringstream in(text);
  for (std::string word; in >> word;)
  {
    DbTest::LwVertex v{};
    char comma = 0;
    std::istringstream fields(word);
    fields >> v.x >> comma >> v.y >> comma >> v.bulge;
    vertices.push_back(v);
  }
  return DbTest::lightweight(vertices, closed);
}

// A lone "-" stands for an empty list and has to be skipped, as std::stoi would throw on it: "0 2"
// gives {0, 2} and "-" gives {}.
std::vector<int> indicesIn(const std::string& text)
{
  std::vector<int> out;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    if (word != "-")
      out.push_back(std::stoi(word));
  return out;
}

TEST(WyApertureFilter, KeepsThePiecesShapelySeesTouchThePickSquare)
{
  CWyFakeView view;
  // A record holds the name, the closed flag, the vertices and the indices of the pieces to keep,
  // in this order.
  for (const OracleRecord& r : oracleRecords("selection_aperture_shapely.txt"))
  {
    const std::string name = r.text(0);
    const std::vector<int> expected = indicesIn(r.text(3));
    CWySubentPaths out;
    EXPECT_EQ(filter(&view, pieceOf(polylineOf(r.text(2), r.flag(1))), out), expected.empty() ? kFilterNothing : kFilterLeaves)
      << name;
    EXPECT_EQ(indicesOf(out), expected) << name;
    EXPECT_LE(out.size(), 1u) << name << ": the kept pieces stay in one entry";
  }
}

TEST(WyApertureFilter, WhenTheApertureIsNotTested)
{
  CWyFakeView view;
  // Two segments, both about 100 pixels or more from the pick point. Two leaves in the output
  // therefore mean that no test was made, and none that it was.
  const OdDbPolylinePtr pFar = DbTest::lightweight({{100, 100, 0}, {110, 100, 0}, {110, 110, 0}}, false);
  struct Case
  {
    const char* name;
    const CWyView* view;
    double aperture;
    int answer;
    unsigned int leaves;
  };
  const Case cases[] = {
    {"no view", nullptr, kAperture, kFilterLeaves, 2},
    {"aperture 0", &view, 0.0, kFilterLeaves, 2},
    {"infinite aperture", &view, std::numeric_limits<double>::infinity(), kFilterLeaves, 2},
    {"tested: all outside", &view, kAperture, kFilterNothing, 0},
  };
  for (const Case& c : cases)
  {
    CWySubentPaths out;
    EXPECT_EQ(filter(c.view, pieceOf(pFar), out, c.aperture), c.answer) << c.name;
    EXPECT_EQ(out.totalCount(), c.leaves) << c.name;
  }
  // A path that splits into one leaf is never tested.
  CWySubentPaths out;
  // The same far place, but a single segment: it is kept although the view and the aperture would
  // allow a test.
  EXPECT_EQ(filter(&view, pieceOf(DbTest::lightweight({{100, 100, 0}, {110, 100, 0}})), out), kFilterLeaves);
  EXPECT_EQ(out.totalCount(), 1u);
}

// An entity whose explosion the test gives.
class ExplodingRegion : public OdDbRegion
{
public:
  // The parts are shared, not copied: each explosion hands out the same objects. Their order here
  // is their piece index.
  static OdSmartPtr<ExplodingRegion> make(std::vector<OdRxObjectPtr> parts)
  {
    OdSmartPtr<ExplodingRegion> p(new ExplodingRegion, kOdRxObjAttach);
    p->m_parts = std::move(parts);
    return p;
  }
  OdResult explode(OdRxObjectPtrArray& parts) const override
  {
    for (const OdRxObjectPtr& p : m_parts)
      parts.append(p);
    return eOk;
  }

private:
  std::vector<OdRxObjectPtr> m_parts;
};

TEST(WyApertureFilter, OnlyLinesAndArcsAreTested)
{
  // A straight spline of degree 1 from x = 100 to 120, as far from the pick as the line below, so
  // only its type can be why it is kept.
  const DbTest::NurbsData far{1, {{100, 100, 0}, {120, 100, 0}}, {0, 0, 1, 1}, {}};
  CWyFakeView view;
  CWySubentPaths out;
  const OdRxObjectPtr pSpline(DbTest::splineOf(far));
  const OdRxObjectPtr pLine(DbTest::line(OdGePoint3d(100, 0, 0), OdGePoint3d(120, 0, 0)));
  const OdRxObjectPtr pNear(DbTest::line(OdGePoint3d(-10, 1, 0), OdGePoint3d(10, 1, 0)));
  EXPECT_EQ(filter(&view, pieceOf(ExplodingRegion::make({pSpline, pLine, pNear})), out), kFilterLeaves);
  // The indices are positions in the explosion and are not renumbered when a piece goes, hence 0
  // and 2 rather than 0 and 1.
  EXPECT_EQ(indicesOf(out), (std::vector<int>{0, 2})) << "the far spline stays, the far line goes";
}

TEST(WyApertureFilter, PiecesAreTestedWhereTheTransformPutsThem)
{
  CWyFakeView view;
  // The square is centred on (100, 0). Moved by -100 it spans -3 to 3 on both axes, which puts
  // every side within reach of the aperture of 5 around the origin.
  const OdDbPolylinePtr pSquare = DbTest::lightweight({{97, -3, 0}, {103, -3, 0}, {103, 3, 0}, {97, 3, 0}}, true);
  const OdGeMatrix3d back = OdGeMatrix3d::translation(OdGeVector3d(-100, 0, 0));
  CWySubentPaths out;
  EXPECT_EQ(filter(&view, pieceOf(pSquare, &back), out), kFilterLeaves);
  EXPECT_EQ(out.totalCount(), 4u) << "moved onto the pick point";
  EXPECT_EQ(filter(&view, pieceOf(pSquare), out), kFilterNothing) << "where it lies untransformed";
}

// The pieces far from the pick are left out before they are built; what is
// kept must be what the exact test keeps of every piece of the whole
// decomposition: random polylines with bulges, tilted planes and
// elevations, in a top and a tilted parallel view and a perspective one
// (not screened).
TEST(WyApertureFilter, LeavingFarPiecesOutKeepsWhatTheExactTestKeeps)
{
  struct ViewCase
  {
    const char* name;
    OdGeVector3d toCamera;
    OdGeVector3d up;
    bool perspective;
  };
  const ViewCase views[] = {
    {"top", OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0), false},
    {"tilted", OdGeVector3d(1, -2, 2), OdGeVector3d(0, 0, 1), false},
    {"perspective", OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0), true},
  };
  const CWyViewClassRegistration registration;
  // A fixed seed repeats the same polylines on every run, so a failing round can be run again. All
  // views draw from the one generator, so reordering or adding cases changes the shapes of those
  // that follow.
  std::mt19937 rng(72);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (const ViewCase& v : views)
  {
    CWyFakeView view;
    const OdGeVector3d toCamera = v.toCamera.normal();
    view.m_position = OdGePoint3d::kOrigin + toCamera * 50.0;
    // Takes the part along the viewing direction out of the up vector, so the two are
    // perpendicular. For the tilted view the direction is (1,-2,2)/3 and the dot product 2/3,
    // which leaves (-2,4,5)/9 before normalizing.
    view.m_upVector = (v.up - toCamera * v.up.dotProduct(toCamera)).normal();
    view.m_bPerspective = v.perspective;
    for (int round = 0; round < 40; ++round)
    {
      OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
      // The walk starts at most 30 units from the pick on each axis and moves at most 8 per step,
      // so a polyline can have pieces both near the aperture and far outside it.
      OdGePoint2d at(30.0 * unit(rng), 30.0 * unit(rng));
      for (unsigned int i = 0; i < 60; ++i)
      {
        // Every third segment is straight. The others have bulges between -2 and 2; as a bulge is
        // the tangent of a quarter of the arc's angle, 2 is an arc of about 254 degrees, so arcs
        // beyond a half circle that reach well past their chord occur too.
        const double bulge = i % 3 == 0 ? 0.0 : 2.0 * unit(rng);
        pPolyline->addVertexAt(i, at, bulge);
        at += OdGeVector2d(8.0 * unit(rng), 8.0 * unit(rng));
      }
      pPolyline->setClosed(round % 2 == 0);
      // Even rounds are closed, and the last two of every four are tilted and raised. Each of the
      // four combinations thus gets 10 of the 40 rounds.
      if (round % 4 >= 2)
      {
        pPolyline->setNormal(OdGeVector3d(0.3 * unit(rng), 0.3 * unit(rng), 1.0).normal());
        pPolyline->setElevation(5.0 * unit(rng));
      }
      // Between 2 and 14 pixels, since unit(rng) + 1 runs from 0 to 2.
      const double aperture = 2.0 + 6.0 * (unit(rng) + 1.0);
      CWySubentPaths all;
      // With neither view nor aperture nothing can be left out early, so this gives every piece
      // with its index as the reference.
      ASSERT_EQ(split(pieceOf(pPolyline), all), kFilterLeaves);
      std::vector<int> expected;
      for (const CWyDetailedSubentPath& leaf : leavesOf(all))
      {
        const OdRxObject* pPiece = lastObject(leaf);
        bool inside = false;
        OdGeLineSeg3d segment;
        OdGeCircArc3d arc;
        // The raw pointer outlives the temporary smart pointer of the cast because the leaf keeps
        // the piece alive. A piece that cannot be converted counts as outside.
        if (const OdDbLine* pLine = OdDbLine::cast(pPiece).get())
          inside = WyCurvesHelper::ConvertToGeObject(pLine, segment) &&
                   CWyUtilsDocuments::IsLineInsidePointViewAperture(&view, segment, OdGePoint3d::kOrigin, aperture);
        else if (const OdDbArc* pArc = OdDbArc::cast(pPiece).get())
          inside = WyCurvesHelper::ConvertToGeObject(pArc, arc) &&
                   CWyUtilsDocuments::IsArcInsidePointViewAperture(&view, arc, OdGePoint3d::kOrigin, aperture);
        if (inside)
          expected.push_back(indexOf(leaf));
      }
      CWySubentPaths out;
      EXPECT_EQ(filter(&view, pieceOf(pPolyline), out, aperture), expected.empty() ? kFilterNothing : kFilterLeaves)
        << v.name << " round " << round;
      // Comparing indices, not just counts, also proves that pieces left out before they are built
      // still take up their number.
      EXPECT_EQ(indicesOf(out), expected) << v.name << " round " << round;
    }
  }
}

// --- the pieces against ezdxf ------------------------------------------------

TEST(WyApertureFilter, PolylinePiecesAreEzdxfsVirtualEntities)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("explode_polylines_r2000.dxf"));
  int compared = 0;
  OdDbObjectId id;
  std::vector<CWyDetailedSubentPath> leaves;
  unsigned int piece = 0;
  int firstIndex = 0;
  // The file is read as groups: a "polyline" line with a hexadecimal handle, the number of pieces
  // and the first index, then one line per piece. The variables above carry the current group from
  // line to line.
  for (const QString& line : oracleLines("explode_ezdxf.txt"))
  {
    const QStringList f = line.split(QLatin1Char(' '));
    if (f[0] == QLatin1String("polyline"))
    {
      id = pDb->getOdDbObjectId(OdDbHandle(f[1].toULongLong(nullptr, 16)));
      CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
      pPath->set(OdDbFullSubentPath(id, OdDbSubentId()));
      CWySubentPaths out;
      // The path names the entity by its database id and has no detail, unlike those of pieceOf.
      // Without a view every piece is kept.
      const int answer = filter(nullptr, CWyDetailedSubentPath(pPath, CWySubentRxPathPtr()), out);
      leaves = leavesOf(out);
      EXPECT_EQ(answer, kFilterLeaves) << line.toStdString();
      EXPECT_EQ(leaves.size(), f[2].toUInt()) << line.toStdString();
      piece = 0;
      firstIndex = f[3].toInt();
      continue;
    }
    // Too few leaves have already failed the count above; this only stops the remaining lines of
    // the group from reading past the end.
    if (piece >= leaves.size())
      continue;
    const std::string what = line.toStdString();
    const CWyDetailedSubentPath& leaf = leaves[piece];
    EXPECT_EQ(indexOf(leaf), firstIndex + int(piece)) << what;
    ++piece;
    const OdDbCurve* pCurve = OdDbCurve::cast(lastObject(leaf)).get();
    ASSERT_NE(pCurve, nullptr) << what;
    const bool arc = f[0] == QLatin1String("ARC");
    ASSERT_TRUE(pCurve->isKindOf(arc ? OdDbArc::desc() : OdDbLine::desc())) << what;
    // Where the start point begins. A line has its start in fields 1 to 3 and its end in 4 to 6;
    // an arc has its centre in 1 to 3 and its radius in 4 first, so its points are in 5 to 7 and 8
    // to 10.
    const unsigned int s = arc ? 5 : 1;
    OdGePoint3d start, end;
    pCurve->getStartPoint(start);
    pCurve->getEndPoint(end);
    const OdGeTol tol(1e-12, 1e-12);
    EXPECT_TRUE(start.isEqualTo(OdGePoint3d(f[s].toDouble(), f[s + 1].toDouble(), f[s + 2].toDouble()), tol)) << what;
    EXPECT_TRUE(end.isEqualTo(OdGePoint3d(f[s + 3].toDouble(), f[s + 4].toDouble(), f[s + 5].toDouble()), tol)) << what;
    if (arc)
    {
      const OdDbArc* pArc = static_cast<const OdDbArc*>(pCurve);
      EXPECT_TRUE(pArc->center().isEqualTo(OdGePoint3d(f[1].toDouble(), f[2].toDouble(), f[3].toDouble()), tol)) << what;
      EXPECT_NEAR(pArc->radius(), f[4].toDouble(), 1e-12) << what;
    }
    ++compared;
  }
  // Keeps the test from passing on an empty or mostly skipped file, where the loop would compare
  // next to nothing.
  EXPECT_GT(compared, 20);
}

// --- selection sets ------------------------------------------------------------

struct Drawing
{
  // pDb is already open here, although it is declared further down: member initializers run before
  // the constructor's body.
  Drawing()
  {
    polyline = DbTest::appendToModelSpace(pDb.get(), closedSquare());
    line = DbTest::appendToModelSpace(pDb.get(), DbTest::line(OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 0, 0)));
    viewport = DbTest::appendToModelSpace(pDb.get(), OdDbViewport::createObject());
  }
  static OdDbPolylinePtr closedSquare()
  {
    return DbTest::lightweight({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}}, true);
  }

  OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbObjectId polyline, line, viewport;
};

// No view and aperture 0, so the aperture is never tested and the results depend only on how the
// set is walked.
int filterSet(const CWySelectionSet& set, CWySubentPaths& out, bool abortable = false)
{
  return WySelectionSetHelper::FilterObjectsByAperture(1, nullptr, &set, 0x30, out, OdGePoint3d::kOrigin, OdGeTol(),
                                                       0.0, abortable);
}

// Each entry must have a path, since it is dereferenced unchecked. Paths made by pieceOf have none
// and cannot be used here.
std::vector<OdDbObjectIdArray> idChainsOf(const CWySubentPaths& out)
{
  std::vector<OdDbObjectIdArray> chains;
  for (const CWySubentPaths::Entry& entry : out)
    chains.push_back(entry.first->path().objectIds());
  return chains;
}

OdDbObjectIdArray ids(std::initializer_list<OdDbObjectId> list)
{
  OdDbObjectIdArray out;
  for (const OdDbObjectId& id : list)
    out.append(id);
  return out;
}

TEST(WyApertureFilter, SetsOfWholeObjects)
{
  Drawing d;
  CWyFakeSelectionSet set;
  // An entry is an id, its subentity paths and their markers; with the last two empty it stands
  // for the whole object.
  set.entries = {{d.polyline, {}, {}}, {d.line, {}, {}}};
  CWySubentPaths out;
  EXPECT_EQ(filterSet(set, out), kFilterLeaves);
  EXPECT_EQ(out.totalCount(), 5u) << "four segments and the line";
  ASSERT_EQ(set.askedPaths.size(), 2u) << "each whole object asked for, none read by index";
  EXPECT_EQ(set.askedPaths[0], OdDbFullSubentPath(d.polyline, OdDbSubentId()));

  set.containsObjectPaths = false;
  // The output still holds the five leaves of the first call, so finding it empty also proves that
  // the call clears it.
  EXPECT_EQ(filterSet(set, out), kFilterNothing);
  EXPECT_TRUE(out.empty()) << "refused whole objects are skipped";

  CWyFakeSelectionSet empty;
  // A leftover entry, so that the check below would notice if an empty set returned before
  // clearing the output.
  out.insert({CWySubentPathPtr(), CWySubentPaths::Value()});
  EXPECT_EQ(filterSet(empty, out), kFilterNothing);
  EXPECT_TRUE(out.empty());
}

TEST(WyApertureFilter, SubentityPathsAndTheirMarkers)
{
  Drawing d;
  CWyFakeSelectionSet set;
  OdArray<long> markers;
  markers.append(7);
  // The stored path has a subentity but no object ids, so the line's id has to come from the entry
  // itself.
  set.entries = {{d.line, {OdDbFullSubentPath(OdDbObjectIdArray(), OdDbSubentId(OdDb::kEdgeSubentType, 1))}, {markers}}};
  CWySubentPaths out;
  EXPECT_EQ(filterSet(set, out), kFilterNothing) << "a line is one leaf, not split";
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.begin()->first->path().objectIds(), ids({d.line})) << "an empty id list gets the entry's id";
  EXPECT_EQ(out.begin()->first->markers(), markers);
}

TEST(WyApertureFilter, ViewportSelectionsLeadWithTheViewport)
{
  Drawing d;
  CWyFakeSelectionSet inner;
  // The first entry is the whole line, whose chain needs the viewport put in front. The second
  // already starts with the viewport and must not get it twice, so both end as {viewport, line}.
  inner.entries = {{d.line, {}, {}},
                   {d.line, {OdDbFullSubentPath(ids({d.viewport, d.line}), OdDbSubentId())}, {}}};
  CWyFakeSelectionSet notAViewport;
  notAViewport.entries = {{d.line, {}, {}}};
  CWyFakeSelectionSet set;
  set.viewportSelections.append({d.viewport, &inner});
  // Here the id is that of a line, so the line selected under it must not reach the output.
  set.viewportSelections.append({d.line, &notAViewport});
  CWySubentPaths out;
  filterSet(set, out);
  EXPECT_EQ(idChainsOf(out), (std::vector<OdDbObjectIdArray>{ids({d.viewport, d.line}), ids({d.viewport, d.line})}))
    << "once each, and nothing of a selection whose id is no viewport";
}

TEST(WyApertureFilter, AbortBeforeTheCallAnswers2)
{
  Drawing d;
  CWyFakeSelectionSet set;
  set.entries = {{d.polyline, {}, {}}};
  for (int allowed = 0; allowed < 3; ++allowed)
  {
    AbortingDocument document(allowed);
    CWySubentPaths out;
    // Without an abort this polyline gives four leaves, so the empty output shows that no partial
    // result is handed back with the abort answer.
    EXPECT_EQ(filterSet(set, out, true), kFilterAborted) << allowed;
    EXPECT_TRUE(out.empty()) << allowed;
  }
}
} // namespace
