// Pairs of curved entities that ezdxf drew (lines, arcs, circles, full and
// rotated partial ellipses, open, closed and rational splines, lightweight
// and 2D polylines with bulges, 3D polylines), met through the entity-level
// intersection and compared with Open CASCADE on the same curves. The peer's
// curves are built here from the world values that
// tests/intersect/oracles/curved_pairs_oracle.py wrote beside the drawing
// (data/text/curved_pairs_pieces.txt), not from the library's reading of it.
// Pairs in one plane meet through Geom2dAPI_InterCurveCurve in that plane,
// pairs in space through the zero-distance points of
// GeomAPI_ExtremaCurveCurve, apparent meetings through the projections onto
// the view plane, lifted along its normal onto the first curve.
#include <ElSLib.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <GeomAPI.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cmath>
#include <map>
#include <vector>

#include "host/ObjectManagerHost.h"
#include "intersect/WyIntersectEntity.h"
#include "support/DxfTestUtil.h"
#include "support/GeConstants.h"
#include "support/ModelSpaceEntities.h"
#include "support/OracleLines.h"

namespace
{
const OdGeTol kLooseTol(1e-9, 1e-9);
// Crossings agree to 1e-7 of the coordinates' size. A touching point is
// ill-conditioned along the common tangent: it lies anywhere on the stretch
// where the curves keep within the tolerance of each other, sqrt(2 r 1e-9)
// to either side, some 1e-4 for the radii here.
const double kCrossing = 1e-7;
const double kTouching = 1e-4;

typedef std::vector<Handle(Geom_Curve)> Pieces;

struct Pair
{
  QString mode;
  bool touch = false;
  int extension = 0;
  gp_Pnt origin;
  gp_Dir normal;
  Pieces pieces[2];
};

// A piece and the unbounded curve it extends to, when it has one.
struct Piece
{
  Handle(Geom_Curve) curve;
  Handle(Geom_Curve) extended;
};

gp_Pnt pointAt(const std::vector<double>& v, std::size_t i)
{
  return gp_Pnt(v[i], v[i + 1], v[i + 2]);
}

gp_Dir dirAt(const std::vector<double>& v, std::size_t i)
{
  return gp_Dir(v[i], v[i + 1], v[i + 2]);
}

Handle(Geom_Curve) trimmed(const Handle(Geom_Curve)& basis, double t0, double t1)
{
  if (std::fabs(t1 - t0 - kTwoPi) < 1e-12)
    return basis;
  return new Geom_TrimmedCurve(basis, t0, t1);
}

// Flat knots as OCCT's distinct knots with their multiplicities.
Handle(Geom_Curve) bspline(const std::vector<double>& v)
{
  const int degree = int(v[0]), count = int(v[1]), knotCount = int(v[2]);
  TColgp_Array1OfPnt poles(1, count);
  TColStd_Array1OfReal weights(1, count);
  bool rational = false;
  for (int i = 0; i < count; ++i)
  {
    poles.SetValue(i + 1, pointAt(v, 3 + 4 * i));
    weights.SetValue(i + 1, v[6 + 4 * i]);
    rational = rational || v[6 + 4 * i] != 1.0;
  }
  std::vector<double> distinct;
  std::vector<int> multiplicity;
  for (int i = 0; i < knotCount; ++i)
  {
    const double t = v[3 + 4 * count + i];
    if (!distinct.empty() && distinct.back() == t)
      ++multiplicity.back();
    else
      distinct.push_back(t), multiplicity.push_back(1);
  }
  TColStd_Array1OfReal knots(1, int(distinct.size()));
  TColStd_Array1OfInteger mults(1, int(distinct.size()));
  for (std::size_t i = 0; i < distinct.size(); ++i)
  {
    knots.SetValue(int(i) + 1, distinct[i]);
    mults.SetValue(int(i) + 1, multiplicity[i]);
  }
  if (rational)
    return new Geom_BSplineCurve(poles, weights, knots, mults, degree);
  return new Geom_BSplineCurve(poles, knots, mults, degree);
}

Piece pieceOf(const QString& type, const std::vector<double>& v)
{
  if (type == QLatin1String("L"))
  {
    const gp_Pnt a = pointAt(v, 0), b = pointAt(v, 3);
    const Handle(Geom_Curve) segment(GC_MakeSegment(a, b).Value());
    return Piece{segment, new Geom_Line(a, gp_Dir(gp_Vec(a, b)))};
  }
  if (type == QLatin1String("A"))
  {
    const Handle(Geom_Curve) arc(GC_MakeArcOfCircle(pointAt(v, 0), pointAt(v, 3), pointAt(v, 6)).Value());
    return Piece{arc, Handle(Geom_Curve)()};
  }
  if (type == QLatin1String("C"))
  {
    Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(pointAt(v, 0), dirAt(v, 3), dirAt(v, 6)), v[9]);
    return {trimmed(circle, v[10], v[11]), circle};
  }
  if (type == QLatin1String("E"))
  {
    const gp_Vec major(v[6], v[7], v[8]);
    Handle(Geom_Curve) ellipse =
      new Geom_Ellipse(gp_Ax2(pointAt(v, 0), dirAt(v, 3), gp_Dir(major)), major.Magnitude(), major.Magnitude() * v[9]);
    return {trimmed(ellipse, v[10], v[11]), ellipse};
  }
  return Piece{bspline(v), Handle(Geom_Curve)()};
}

std::vector<double> numbersFrom(const QStringList& fields, int first)
{
  std::vector<double> values;
  for (int i = first; i < fields.size(); ++i)
    values.push_back(fields[i].toDouble());
  return values;
}

// The pairs in file order; a request extends a single-piece operand to its
// unbounded curve.
std::vector<Pair> readPairs()
{
  std::vector<Pair> pairs;
  std::map<int, std::vector<Piece>> pieces[2];
  for (const QString& line : oracleLines("curved_pairs_pieces.txt"))
  {
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f[0] == QLatin1String("pair"))
    {
      const std::vector<double> v = numbersFrom(f, 4);
      Pair pair;
      pair.mode = f[2];
      pair.touch = f[3] == QLatin1String("1");
      pair.extension = int(v[0]);
      pair.origin = pointAt(v, 1);
      pair.normal = dirAt(v, 4);
      pairs.push_back(pair);
    }
    else if (f[0] == QLatin1String("piece"))
      pieces[f[2].toInt()][f[1].toInt()].push_back(pieceOf(f[3], numbersFrom(f, 4)));
  }
  for (std::size_t k = 0; k < pairs.size(); ++k)
    for (int i = 0; i < 2; ++i)
    {
      const std::vector<Piece>& own = pieces[i][int(k)];
      const bool extend = (pairs[k].extension & (1 << i)) != 0;
      for (const Piece& piece : own)
        pairs[k].pieces[i].push_back(extend && own.size() == 1 && !piece.extended.IsNull() ? piece.extended
                                                                                            : piece.curve);
    }
  return pairs;
}

double scaleOf(const gp_Pnt& p)
{
  return std::fmax(1.0, p.XYZ().Modulus());
}

void addOnce(std::vector<gp_Pnt>& points, const gp_Pnt& p, double tolerance = kCrossing)
{
  for (const gp_Pnt& q : points)
    if (q.Distance(p) <= tolerance * scaleOf(p))
      return;
  points.push_back(p);
}

// Where two curves of one plane meet, by the peer's intersection in it.
void planarMeetings(const Handle(Geom_Curve)& a, const Handle(Geom_Curve)& b, const gp_Pln& plane,
                    std::vector<gp_Pnt>& points)
{
  Geom2dAPI_InterCurveCurve meet(GeomAPI::To2d(a, plane), GeomAPI::To2d(b, plane), 1e-10);
  for (int i = 1; i <= meet.NbPoints(); ++i)
    addOnce(points, ElSLib::Value(meet.Point(i).X(), meet.Point(i).Y(), plane));
  // At a touching point the peer may give a short stretch instead: its
  // middle. Longer stretches would be overlaps, which the pairs avoid.
  for (int i = 1; i <= meet.NbSegments(); ++i)
  {
    Handle(Geom2d_Curve) c1, c2;
    meet.Segment(i, c1, c2);
    const gp_Pnt2d p = c1->Value(c1->FirstParameter()), q = c1->Value(c1->LastParameter());
    EXPECT_LE(p.Distance(q), kTouching);
    addOnce(points, ElSLib::Value((p.X() + q.X()) / 2, (p.Y() + q.Y()) / 2, plane));
  }
}

// Points of the first curve no farther than a crossing's tolerance from the
// second, with the points of the second they face.
template <class F>
void zeroDistance(const Handle(Geom_Curve)& a, const Handle(Geom_Curve)& b, F&& f)
{
  GeomAPI_ExtremaCurveCurve extrema(a, b);
  for (int i = 1; i <= extrema.NbExtrema(); ++i)
  {
    gp_Pnt p, q;
    extrema.Points(i, p, q);
    if (extrema.Distance(i) <= kCrossing * scaleOf(p))
      f(p, q);
  }
}

void spatialMeetings(const Handle(Geom_Curve)& a, const Handle(Geom_Curve)& b, std::vector<gp_Pnt>& points)
{
  zeroDistance(a, b, [&](const gp_Pnt& p, const gp_Pnt& q) { addOnce(points, gp_Pnt((p.XYZ() + q.XYZ()) / 2)); });
}

// Both seen along the plane's normal; each meeting lifted onto the first.
void apparentMeetings(const Handle(Geom_Curve)& a, const Handle(Geom_Curve)& b, const gp_Pln& plane,
                      std::vector<gp_Pnt>& points)
{
  const Handle(Geom_Plane) surface = new Geom_Plane(plane);
  const gp_Dir along = plane.Axis().Direction();
  std::vector<gp_Pnt> seen;
  planarMeetings(GeomProjLib::ProjectOnPlane(a, surface, along, true),
                 GeomProjLib::ProjectOnPlane(b, surface, along, true), plane, seen);
  for (const gp_Pnt& p : seen)
    zeroDistance(a, new Geom_Line(p, along), [&](const gp_Pnt& onA, const gp_Pnt&) { addOnce(points, onA); });
}

std::vector<gp_Pnt> peerMeetings(const Pair& pair)
{
  const gp_Pln plane(pair.origin, pair.normal);
  std::vector<gp_Pnt> points;
  for (const Handle(Geom_Curve)& a : pair.pieces[0])
    for (const Handle(Geom_Curve)& b : pair.pieces[1])
    {
      if (pair.mode == QLatin1String("space"))
        spatialMeetings(a, b, points);
      else if (pair.mode == QLatin1String("apparent"))
        apparentMeetings(a, b, plane, points);
      else
        planarMeetings(a, b, plane, points);
    }
  return points;
}

// Each of the peer's points found once, and nothing else. The peer may
// give a touching point twice, a little apart.
void expectSamePoints(const OdGePoint3dArray& ours, const std::vector<gp_Pnt>& theirs, double tolerance)
{
  std::vector<gp_Pnt> peer;
  for (const gp_Pnt& q : theirs)
    addOnce(peer, q, tolerance);
  EXPECT_EQ(ours.size(), peer.size());
  for (const gp_Pnt& q : peer)
  {
    int found = 0;
    for (const OdGePoint3d& p : ours)
      found += p.distanceTo(OdGePoint3d(q.X(), q.Y(), q.Z())) <= tolerance * scaleOf(q) ? 1 : 0;
    EXPECT_EQ(found, 1) << q.X() << " " << q.Y() << " " << q.Z();
  }
}

enum class Form
{
  kEntity,
  kCurve,
  kPlane
};

struct Call
{
  Form form;
  bool decompose;
};

const char* nameOf(Form form)
{
  return form == Form::kEntity ? "entity" : form == Form::kCurve ? "curve" : "plane";
}

// The entity forms, the curve form and, on a plane, the apparent form.
int ourMeetings(const Pair& pair, const OdDbEntity* a, const OdDbEntity* b, const Call& call,
                OdGePoint3dArray& points, int& status)
{
  const OdDb::Intersect request = static_cast<OdDb::Intersect>(pair.extension);
  if (call.form == Form::kPlane)
  {
    const OdGePlane plane(OdGePoint3d(pair.origin.X(), pair.origin.Y(), pair.origin.Z()),
                          OdGeVector3d(pair.normal.X(), pair.normal.Y(), pair.normal.Z()));
    return WyIntersect::intersectWith(a, b, 0, request, plane, points, kLooseTol, false, call.decompose, &status);
  }
  if (call.form == Form::kCurve)
    return WyIntersect::intersectWith(OdDbCurvePtr(a).get(), OdDbCurvePtr(b).get(), 0, request, points, kLooseTol, false,
                                      call.decompose, &status);
  return WyIntersect::intersectWith(a, b, 0, request, points, kLooseTol, false, call.decompose, &status);
}

std::vector<Call> callsFor(const Pair& pair)
{
  if (pair.mode == QLatin1String("apparent"))
    return {{Form::kPlane, false}, {Form::kPlane, true}};
  std::vector<Call> calls = {
    {Form::kEntity, false}, {Form::kEntity, true}, {Form::kCurve, false}, {Form::kCurve, true}};
  // Seen along the normal of their own plane, real meetings are apparent ones.
  if (pair.mode != QLatin1String("space"))
    calls.push_back({Form::kPlane, true});
  return calls;
}
} // namespace

TEST(WyIntersectCurvedPairs, MeetWhereOpenCascadeFindsThem)
{
  // Polylines meet through their cached explosions.
  CWyObjectManagerHost host;
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("curved_pairs_r2000.dxf"));
  const std::vector<OdDbEntityPtr> entities = modelSpaceEntities(*pDb);
  const std::vector<Pair> pairs = readPairs();
  ASSERT_EQ(entities.size(), 2 * pairs.size());
  EXPECT_EQ(pairs.size(), 159u);
  for (std::size_t k = 0; k < pairs.size(); ++k)
  {
    const Pair& pair = pairs[k];
    SCOPED_TRACE(testing::Message() << "pair " << k << " " << pair.mode.toStdString());
    const std::vector<gp_Pnt> theirs = peerMeetings(pair);
    for (const Call& call : callsFor(pair))
    {
      SCOPED_TRACE(testing::Message() << nameOf(call.form) << (call.decompose ? " decomposed" : ""));
      OdGePoint3dArray points;
      int status = -1;
      const int result = ourMeetings(pair, entities[2 * k].get(), entities[2 * k + 1].get(), call, points, status);
      EXPECT_EQ(result, theirs.empty() ? WyIntersect::kNothingAdded : 0);
      EXPECT_EQ(status, theirs.empty() ? 0 : 1);
      expectSamePoints(points, theirs, pair.touch ? kTouching : kCrossing);
    }
  }
}
