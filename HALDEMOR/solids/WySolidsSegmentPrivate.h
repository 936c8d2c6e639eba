// What the cases of a segment's face-and-frame solid share: the segment's
// frame and thickness, the arc's end data, new lines, faces, loops and the
// chords of arcs and circles.
#pragma once
#include <array>

#include "core/WyCurvesCore.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "ge/GeArrays.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "solids/Wy3dSolid.h"

class CWyView;

namespace WySolidsSegment
{
// The plane's axes and normal, the widths and the thickness, with the
// tolerances.
struct Frame
{
  OdGeVector3d uAxis, vAxis, normal;
  double w1 = 0.0, w2 = 0.0, t = 0.0;
  OdGeTol tol;
  // The vector tolerance, the bound of a width or thickness that counts as
  // zero.
  double eps = 0.0;
  // The extrusion: the normal times the thickness, or times 1 when the
  // thickness counts as zero.
  OdGeVector3d ext;

  bool isZero(double x) const { return -eps <= x && x <= eps; }
  bool zeroW1() const { return isZero(w1); }
  bool zeroW2() const { return isZero(w2); }
  // Every loop and plane takes its sense from the sign alone.
  bool negative() const { return t < 0.0; }
  OdGePoint3d lifted(const OdGePoint3d& p) const { return p + ext; }
};

// An arc segment's points and its end tangents, found by the checks.
struct ArcEnds
{
  const OdDbArc* pArc = nullptr;
  OdGePoint3d start, end, center;
  double radius = 0.0;
  OdGeVector3d startTangent, endTangent;
};

// Status codes of the segment's solid.
constexpr int kBuilt = 0;
constexpr int kUnavailable = -1;
constexpr int kDegenerate = 1;

OdDbCurvePtr newLine(const OdGePoint3d& start, const OdGePoint3d& end);
OdDbCurvePtr copyOf(const OdDbCurve* pCurve);
// A copy of the arc or circle about another centre.
OdDbCurvePtr copyAbout(const OdDbCurve* pCurve, const OdGePoint3d& center);

void setFace(Wy::Db3dSolidFace& face, const OdDbCurvePtr& pCurve, int kind, const OdGePoint3d& origin,
             const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
void appendEdge(Wy::Db3dSolidFace& face, const OdGePoint3d& start, const OdGePoint3d& end);
// The cycle p[0] -> p[1] -> p[2] -> p[3] -> p[0], or its reverse, from
// p[first]; skip[i] leaves out the edge between p[i] and p[i + 1], whose two
// corners coincide.
void appendCycle(Wy::Db3dSolidFace& face, const std::array<OdGePoint3d, 4>& p, const std::array<bool, 4>& skip,
                 bool reversed, int first);
// The chords between the points in turn, or back from the last, moved by
// lift.
void appendChain(Wy::Db3dSolidFace& face, const OdGePoint3dArray& chain, bool forward, const OdGeVector3d& lift);
// A frame of the lines start -> end, one for each pair.
void appendFrame(Wy::Db3dSolid& solid, const OdGePoint3dArray& starts, const OdGePoint3dArray& ends);

// The chord points of an arc (ends given) or a circle at the view's
// deviation about the centre; false without a view.
bool chordPoints(const CWyView* pView, const OdDbCurve* pCurve, const OdGePoint3d& center, double radius,
                 const OdGePoint3d* pEnds, OdGePoint3dArray& points);

// The direction across a line's band, in the plane: the direction along
// the line crossed with the extrusion, or the other way when the thickness
// is not negative.
OdGeVector3d acrossLine(const Frame& frame, const OdGeVector3d& along);
// The four faces of a thick line (bottom, start cap, top, end cap) without
// edges, with their kinds in that order and the caps' second axes.
void setLineFaces(const Frame& frame, const OdGePoint3d& start, const OdGePoint3d& end, const std::array<int, 4>& kinds,
                  const OdGeVector3d& startCapAxis, const OdGeVector3d& endCapAxis, Wy::Db3dSolid& solid);

// The cap planes' second axes of a thick arc: across its ends, outwards.
void arcCapAxes(const Frame& frame, const ArcEnds& arc, OdGeVector3d& startAxis, OdGeVector3d& endAxis);
// The four faces of a thick arc (bottom, start cap, top, end cap) without
// edges; a cap of kind 2 has collapsed onto its line.
void setArcFaces(const Frame& frame, const ArcEnds& arc, int startCapKind, int endCapKind, Wy::Db3dSolid& solid);

// The solid of a wide line or a wide arc; the solid's type is set.
int buildWideLine(const Frame& frame, const OdDbLine* pLine, const WyCurvesHelper::DbCurveSegment* pPrevious,
                  const WyCurvesHelper::DbCurveSegment* pNext, Wy::Db3dSolid& solid);
int buildWideArc(const CWyView* pView, const Frame& frame, const ArcEnds& arc, Wy::Db3dSolid& solid);
} // namespace WySolidsSegment
