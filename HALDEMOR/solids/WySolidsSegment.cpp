#include "solids/WySolidsSegmentPrivate.h"

#include "curves/classify/WyCurvesConvert.h"
#include "curves/classify/WyCurvesToDb.h"
#include "db/entities/DbCircle.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeInterval.h"
#include "views/WyView.h"

namespace WySolidsSegment
{
namespace
{
// The finest deviation asked of the sampling, relative to the radius: a
// zero, tiny, negative or undefined deviation would ask for chords without
// end. At this bound a whole circle has 2222 chords.
constexpr double kLeastRelativeDeviation = 1e-6;

bool convertToArc(const OdDbCurve* pCurve, OdGeCircArc3d& arc)
{
  if (pCurve->isKindOf(OdDbArc::desc()))
    return WyCurvesHelper::ConvertToGeObject(static_cast<const OdDbArc*>(pCurve), arc);
  return WyCurvesHelper::ConvertToGeObject(static_cast<const OdDbCircle*>(pCurve), arc);
}
} // namespace

OdDbCurvePtr newLine(const OdGePoint3d& start, const OdGePoint3d& end)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  return pLine;
}

OdDbCurvePtr copyOf(const OdDbCurve* pCurve)
{
  return OdDbCurve::cast(pCurve->clone());
}

OdDbCurvePtr copyAbout(const OdDbCurve* pCurve, const OdGePoint3d& center)
{
  const OdDbCurvePtr pCopy = copyOf(pCurve);
  if (OdDbArc* pArc = OdDbArc::cast(pCopy).get())
    pArc->setCenter(center);
  else
    OdDbCircle::cast(pCopy)->setCenter(center);
  return pCopy;
}

void setFace(Wy::Db3dSolidFace& face, const OdDbCurvePtr& pCurve, int kind, const OdGePoint3d& origin,
             const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
{
  face.m_pCurve = pCurve;
  face.m_nKind = kind;
  face.m_plane.set(origin, uAxis, vAxis);
}

void appendEdge(Wy::Db3dSolidFace& face, const OdGePoint3d& start, const OdGePoint3d& end)
{
  face.m_edges.append(newLine(start, end));
}

void appendCycle(Wy::Db3dSolidFace& face, const std::array<OdGePoint3d, 4>& p, const std::array<bool, 4>& skip,
                 bool reversed, int first)
{
  for (int step = 0; step < 4; ++step)
  {
    const int from = reversed ? (first - step + 4) % 4 : (first + step) % 4;
    const int to = reversed ? (from + 3) % 4 : (from + 1) % 4;
    if (!skip[reversed ? to : from])
      appendEdge(face, p[from], p[to]);
  }
}

void appendChain(Wy::Db3dSolidFace& face, const OdGePoint3dArray& chain, bool forward, const OdGeVector3d& lift)
{
  const int m = int(chain.length());
  for (int step = 1; step < m; ++step)
  {
    const int k = forward ? step : m - step;
    if (forward)
      appendEdge(face, chain[k - 1] + lift, chain[k] + lift);
    else
      appendEdge(face, chain[k] + lift, chain[k - 1] + lift);
  }
}

void appendFrame(Wy::Db3dSolid& solid, const OdGePoint3dArray& starts, const OdGePoint3dArray& ends)
{
  Wy::Db3dSolidFrame frame;
  for (unsigned int i = 0; i < starts.length(); ++i)
    frame.m_curves.append(newLine(starts[i], ends[i]));
  solid.m_frames.append(frame);
}

bool chordPoints(const CWyView* pView, const OdDbCurve* pCurve, const OdGePoint3d& center, double radius,
                 const OdGePoint3d* pEnds, OdGePoint3dArray& points)
{
  points.clear();
  if (!pView)
    return false;
  const double least = radius * kLeastRelativeDeviation;
  double deviation = pView->GetDeviation(kOdGiMaxDevForCircle, center);
  if (!(deviation >= least))
    deviation = least;
  if (radius > deviation)
  {
    OdGeCircArc3d arc;
    if (convertToArc(pCurve, arc))
    {
      OdGeInterval interval(1e-12);
      arc.getInterval(interval);
      arc.appendSamplePoints(interval.lowerBound(), interval.upperBound(), deviation, points);
    }
  }
  else if (pEnds)
  {
    points.append(pEnds[0]);
    points.append(pEnds[1]);
  }
  return true;
}

OdGeVector3d acrossLine(const Frame& frame, const OdGeVector3d& along)
{
  return frame.negative() ? along.crossProduct(frame.ext) : frame.ext.crossProduct(along);
}

void setLineFaces(const Frame& frame, const OdGePoint3d& start, const OdGePoint3d& end, const std::array<int, 4>& kinds,
                  const OdGeVector3d& startCapAxis, const OdGeVector3d& endCapAxis, Wy::Db3dSolid& solid)
{
  const bool negative = frame.negative();
  const OdGeVector3d along = end - start;
  const OdGeVector3d across = acrossLine(frame, along);
  const OdGeVector3d& ext = frame.ext;
  const OdGePoint3d liftedStart = frame.lifted(start), liftedEnd = frame.lifted(end);
  solid.m_faces.resize(4);
  setFace(solid.m_faces[0], newLine(end, start), kinds[0], end, negative ? along : -along, across);
  setFace(solid.m_faces[1], newLine(start, liftedStart), kinds[1], start, negative ? -ext : ext, startCapAxis);
  setFace(solid.m_faces[2], newLine(liftedStart, liftedEnd), kinds[2], liftedStart, negative ? -along : along,
          across);
  setFace(solid.m_faces[3], newLine(liftedEnd, end), kinds[3], liftedEnd, negative ? ext : -ext, endCapAxis);
}

void arcCapAxes(const Frame& frame, const ArcEnds& arc, OdGeVector3d& startAxis, OdGeVector3d& endAxis)
{
  const OdGeVector3d ext = frame.negative() ? -frame.ext : frame.ext;
  startAxis = arc.startTangent.crossProduct(ext);
  endAxis = arc.endTangent.crossProduct(-ext);
}

void setArcFaces(const Frame& frame, const ArcEnds& arc, int startCapKind, int endCapKind, Wy::Db3dSolid& solid)
{
  OdGeVector3d startAxis, endAxis;
  arcCapAxes(frame, arc, startAxis, endAxis);
  const bool negative = frame.negative();
  const OdGeVector3d& ext = frame.ext;
  const OdDbCurvePtr pBottom = copyOf(arc.pArc);
  WyCurvesHelper::InverseArcRotation(OdDbArc::cast(pBottom).get(), true);
  solid.m_faces.resize(4);
  setFace(solid.m_faces[0], pBottom, 1, arc.end, negative ? frame.uAxis : -frame.uAxis, frame.vAxis);
  setFace(solid.m_faces[1], newLine(arc.start, frame.lifted(arc.start)), startCapKind, arc.start,
          negative ? -ext : ext, startAxis);
  setFace(solid.m_faces[2], copyAbout(arc.pArc, frame.lifted(arc.center)), 1, frame.lifted(arc.start),
          negative ? -frame.uAxis : frame.uAxis, frame.vAxis);
  setFace(solid.m_faces[3], newLine(frame.lifted(arc.end), arc.end), endCapKind, frame.lifted(arc.end),
          negative ? ext : -ext, endAxis);
}
} // namespace WySolidsSegment
