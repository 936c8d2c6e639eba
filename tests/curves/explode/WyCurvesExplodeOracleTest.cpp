// The explosions of the polylines in data/dxf/explode_polylines_r2000.dxf
// against the LINE and ARC entities of ezdxf 0.18.1's virtual_entities()
// (data/text/explode_ezdxf.txt, written by tests/curves/oracles/
// explode_oracle.py): piece order, end points in the direction of travel,
// arc centres and radii, in world coordinates and in the plane's own.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <string>
#include <vector>

#include "curves/explode/WyCurvesExplode.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "support/DxfTestUtil.h"
#include "support/OracleLines.h"

using namespace WyCurvesHelper;

namespace
{
// Tight enough that only rounding may separate the two results; both the point and the vector
// tolerance are set to it.
constexpr double kExactTol = 1e-12;

struct OraclePiece
{
  // For a line the centres and the radius stay at their defaults, and the comparisons skip them.
  bool arc = false;
  OdGePoint3d centre, start, end;
  double radius = 0.0;
  // In the polyline's own frame.
  OdGePoint2d planarCentre, planarStart, planarEnd;
};

struct OraclePolyline
{
  // Finds the entity in the drawing. The text file gives it in hexadecimal.
  unsigned long long handle = 0;
  // Records are numbered from here on, one a piece.
  int firstIndex = 0;
  std::vector<OraclePiece> pieces;
};

std::vector<double> numbers(const QStringList& fields)
{
  // Field 0 is the keyword and is skipped, so out[0] is fields[1]; the indices in pieceOf count
  // from there.
  std::vector<double> out;
  for (int i = 1; i < fields.size(); ++i)
    out.push_back(fields[i].toDouble());
  return out;
}

OraclePiece pieceOf(const QStringList& fields)
{
  const std::vector<double> v = numbers(fields);
  OraclePiece piece;
  // A keyword other than ARC is read as a line. A line needs ten numbers after it: start and end
  // in space (3 + 3), then both in the plane (2 + 2).
  piece.arc = fields[0] == QLatin1String("ARC");
  if (!piece.arc)
  {
    piece.start.set(v[0], v[1], v[2]);
    piece.end.set(v[3], v[4], v[5]);
    piece.planarStart.set(v[6], v[7]);
    piece.planarEnd.set(v[8], v[9]);
    return piece;
  }
  // An arc needs sixteen numbers: centre, radius, start and end in space (3 + 1 + 3 + 3), then
  // centre, start and end in the plane (2 + 2 + 2).
  piece.centre.set(v[0], v[1], v[2]);
  piece.radius = v[3];
  piece.start.set(v[4], v[5], v[6]);
  piece.end.set(v[7], v[8], v[9]);
  piece.planarCentre.set(v[10], v[11]);
  piece.planarStart.set(v[12], v[13]);
  piece.planarEnd.set(v[14], v[15]);
  return piece;
}

std::vector<OraclePolyline> oracle()
{
  std::vector<OraclePolyline> out;
  for (const QString& line : oracleLines("explode_ezdxf.txt"))
  {
    // A "polyline" line opens a new entry, and the lines after it are added to the latest entry.
    // The order of the file therefore carries the grouping, and a polyline line has to come first.
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields[0] == QLatin1String("polyline"))
      out.push_back({fields[1].toULongLong(nullptr, 16), fields[3].toInt(), {}});
    else
      out.back().pieces.push_back(pieceOf(fields));
  }
  return out;
}

template <class Point>
void expectNear(const Point& actual, const Point& expected, const std::string& what)
{
  // Works for 2D and 3D points alike. The comparison covers z where there is one, but the message
  // prints only x and y, so a 3D failure can show two equal pairs.
  EXPECT_TRUE(actual.isEqualTo(expected, OdGeTol(kExactTol, kExactTol)))
    << what << ": " << actual.x << " " << actual.y << " against " << expected.x << " " << expected.y;
}

void compare(const GePolylineSegment3dArray& segments, const OraclePolyline& polyline, const std::string& name)
{
  const std::vector<OraclePiece>& pieces = polyline.pieces;
  // The loop indexes both lists with one counter, so the sizes must agree first. A failed ASSERT
  // leaves only this helper; the calling test goes on with the next form of the polyline.
  ASSERT_EQ(segments.size(), pieces.size()) << name;
  for (unsigned int i = 0; i < segments.size(); ++i)
  {
    const std::string what = name + " piece " + std::to_string(i);
    const GePolylineSegment3d& s = segments[i];
    const OraclePiece& p = pieces[i];
    // Positions run on without gaps from the polyline's first number: with firstIndex 1 the third
    // piece must carry 1 + 2 = 3.
    EXPECT_EQ(s.m_index, polyline.firstIndex + int(i)) << what;
    // The kind has to be right before m_arc is read below, so a mismatch ends the comparison.
    ASSERT_EQ(s.m_kind, p.arc ? kSegmentArc : kSegmentLine) << what;
    expectNear(s.StartPoint(), p.start, what + " start");
    expectNear(s.EndPoint(), p.end, what + " end");
    if (!p.arc)
      continue;
    expectNear(s.m_arc.center(), p.centre, what + " centre");
    EXPECT_NEAR(s.m_arc.radius(), p.radius, kExactTol) << what;
  }
}

void compare(const GePolylineSegment2dArray& segments, const std::vector<OraclePiece>& pieces,
             const std::string& name)
{
  // The planar overload takes the bare pieces and doesn't check m_index; the numbering is covered
  // by the comparison in space.
  ASSERT_EQ(segments.size(), pieces.size()) << name;
  for (unsigned int i = 0; i < segments.size(); ++i)
  {
    const std::string what = name + " planar piece " + std::to_string(i);
    const GePolylineSegment2d& s = segments[i];
    const OraclePiece& p = pieces[i];
    ASSERT_EQ(s.m_kind, p.arc ? kSegmentArc : kSegmentLine) << what;
    expectNear(s.StartPoint(), p.planarStart, what + " start");
    expectNear(s.EndPoint(), p.planarEnd, what + " end");
    if (!p.arc)
      continue;
    expectNear(s.m_arc.center(), p.planarCentre, what + " centre");
    EXPECT_NEAR(s.m_arc.radius(), p.radius, kExactTol) << what;
  }
}

void compare(const DbPolylineSegmentArray& segments, const std::vector<OraclePiece>& pieces, const std::string& name)
{
  ASSERT_EQ(segments.size(), pieces.size()) << name;
  for (unsigned int i = 0; i < segments.size(); ++i)
  {
    const std::string what = name + " curve " + std::to_string(i);
    const OraclePiece& p = pieces[i];
    const OdDbCurve* pCurve = segments[i].m_pCurve.get();
    // This check guards the static_cast below, which doesn't test the type itself.
    ASSERT_TRUE(pCurve->isKindOf(p.arc ? OdDbArc::desc() : OdDbLine::desc())) << what;
    // The ends come from the record and not from the curve entity, as the oracle lists them in the
    // order of travel.
    expectNear(segments[i].StartPoint(), p.start, what + " start");
    expectNear(segments[i].EndPoint(), p.end, what + " end");
    if (!p.arc)
      continue;
    const OdDbArc* pArc = static_cast<const OdDbArc*>(pCurve);
    expectNear(pArc->center(), p.centre, what + " centre");
    EXPECT_NEAR(pArc->radius(), p.radius, kExactTol) << what;
  }
}

template <class T>
const T* asKind(const OdDbObject* pObject)
{
  // Returns null for an object of another class, which lets the caller choose a branch by it. The
  // object itself must not be null, and the pointer gives no ownership.
  return pObject->isKindOf(T::desc()) ? static_cast<const T*>(pObject) : nullptr;
}
} // namespace

TEST(WyCurvesExplodeOracle, PiecesAsEzdxfDecomposesThem)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("explode_polylines_r2000.dxf"));
  ASSERT_FALSE(pDb.isNull());
  const std::vector<OraclePolyline> polylines = oracle();
  // Without a fixed count, an empty or shortened oracle would let the loop pass with little or
  // nothing compared.
  ASSERT_EQ(polylines.size(), 10u);
  int planarChecked = 0;
  for (const OraclePolyline& polyline : polylines)
  {
    const OdDbObjectPtr pObject = pDb->getOdDbObjectId(OdDbHandle(polyline.handle)).openObject();
    ASSERT_FALSE(pObject.isNull()) << polyline.handle;
    const std::string name = "polyline " + QString::number(polyline.handle, 16).toStdString();

    GePolylineSegment3dArray space;
    // Called with an OdDbObject pointer, so this overload has to find out the kind of polyline
    // itself.
    ASSERT_EQ(ExplodePolylineToGeCurves(pObject.get(), space, OdGeContext::gTol), kExplodeDone) << name;
    compare(space, polyline, name);

    DbPolylineSegmentArray curves;
    ASSERT_EQ(ExplodePolylineToDbCurves(pObject.get(), curves, OdGeContext::gTol), kExplodeDone) << name;
    compare(curves, polyline.pieces, name);

    GePolylineSegment2dArray planar;
    // The planar explosion has overloads for the concrete classes, so the object is cast first.
    // Polylines that are neither lightweight nor 2D take the else branch and skip the planar
    // comparison.
    if (const OdDbPolyline* pLightweight = asKind<OdDbPolyline>(pObject.get()))
      ASSERT_EQ(ExplodePolylineToGeCurves(pLightweight, planar, OdGeContext::gTol), kExplodeDone) << name;
    else if (const OdDb2dPolyline* p2d = asKind<OdDb2dPolyline>(pObject.get()))
      ASSERT_EQ(ExplodePolylineToGeCurves(p2d, planar, OdGeContext::gTol), kExplodeDone) << name;
    else
      continue;
    compare(planar, polyline.pieces, name);
    ++planarChecked;
  }
  // Seven of the ten have a planar form. The count makes sure that the skipping branch above
  // doesn't swallow a polyline whose cast failed.
  EXPECT_EQ(planarChecked, 7);
}
