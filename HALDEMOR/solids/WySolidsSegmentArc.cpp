// A wide arc: a band between an outer and an inner chain of chords, its
// width running linearly from the start width to the end width, its ends
// cut along the radius. The inner side collapses to the centre at an end at
// least as wide as the radius.
#include <algorithm>

#include "curves/geometry/WyCurvesTolerance.h"
#include "solids/WySolidsSegmentPrivate.h"

namespace WySolidsSegment
{
namespace
{
struct ArcBand
{
  OdGePoint3d center;
  OdGePoint3d startOut, startIn, endOut, endIn;
  // The inner corners met at the centre: the band has no inner side.
  bool met = false;
  bool startCap = false, endCap = false;
  // The outer and inner points at the chord points, as far as their radial
  // directions could be had.
  OdGePoint3dArray outer, inner;
  // The number of chord points.
  int count = 0;
};

void endCorners(const Frame& frame, const ArcEnds& arc, const OdGePoint3d& end, const OdGeVector3d& radial,
                double width, OdGePoint3d& out, OdGePoint3d& in)
{
  out = in = end;
  if (frame.isZero(width))
    return;
  out = end + radial * (width * 0.5);
  in = arc.radius - width <= frame.eps ? arc.center : end - radial * (width * 0.5);
}

void appendChordPoints(const ArcEnds& arc, const OdGeVector3d& startRadial, const OdGeVector3d& endRadial,
                       const Frame& frame, const OdGePoint3dArray& p, ArcBand& band)
{
  const int n = int(p.length());
  band.count = n;
  for (int k = 0; k < n; ++k)
  {
    OdGePoint3d point = arc.start;
    OdGeNormal3d radial(startRadial);
    double half = frame.w1 * 0.5;
    if (k == n - 1 && k > 0)
    {
      point = arc.end;
      radial = OdGeNormal3d(endRadial);
      half = frame.w2 * 0.5;
    }
    else if (k > 0)
    {
      point = p[k];
      half = ((n - 1 - k) * frame.w1 + k * frame.w2) / (2.0 * (n - 1));
      if (!WyCurvesHelper::Normalize(point - arc.center, radial, OdGeTol(0.0, 0.0)))
        return;
    }
    band.outer.append(point + radial * half);
    band.inner.append(point - radial * half);
  }
}

// The band's loop in the order of a flat band of non-negative thickness, or
// of a negative one, moved by lift.
void appendBandLoop(Wy::Db3dSolidFace& face, const ArcBand& band, bool negativeOrder, const OdGeVector3d& lift)
{
  const OdGePoint3d center = band.center + lift;
  const OdGePoint3d startOut = band.startOut + lift, startIn = band.startIn + lift;
  const OdGePoint3d endOut = band.endOut + lift, endIn = band.endIn + lift;
  if (negativeOrder)
  {
    appendChain(face, band.outer, true, lift);
    if (band.met)
    {
      appendEdge(face, endOut, center);
      appendEdge(face, center, startOut);
      return;
    }
    if (band.endCap)
      appendEdge(face, endOut, endIn);
    appendChain(face, band.inner, false, lift);
    if (band.startCap)
      appendEdge(face, startIn, startOut);
    return;
  }
  if (band.met)
  {
    appendEdge(face, startOut, center);
    appendEdge(face, center, endOut);
  }
  else
  {
    if (band.startCap)
      appendEdge(face, startOut, startIn);
    appendChain(face, band.inner, true, lift);
    if (band.endCap)
      appendEdge(face, endIn, endOut);
  }
  appendChain(face, band.outer, false, lift);
}

// The chord points inside the arc whose outer and inner points are known.
int lastInterior(const ArcBand& band)
{
  return std::min(int(band.outer.length()) - 1, band.count - 2);
}

void buildFlat(const Frame& frame, const ArcEnds& arc, const ArcBand& band, Wy::Db3dSolid& solid)
{
  solid.m_faces.resize(1);
  setFace(solid.m_faces[0], copyOf(arc.pArc), 1, arc.center, frame.uAxis, frame.vAxis);
  if (band.count < 2)
    return;
  appendBandLoop(solid.m_faces[0], band, frame.negative(), OdGeVector3d::kIdentity);
  for (int k = 1; k <= lastInterior(band); ++k)
  {
    OdGePoint3dArray from, to;
    from.append(frame.negative() ? band.outer[k] : band.inner[k]);
    to.append(frame.negative() ? band.inner[k] : band.outer[k]);
    appendFrame(solid, from, to);
  }
}

// The bottom carries the flat band's loop of the other sense, the top that
// of the same sense lifted; the caps close the ends between the two levels
// and the frames rise from the outer and inner chord points.
void buildThick(const Frame& frame, const ArcEnds& arc, const ArcBand& band, Wy::Db3dSolid& solid)
{
  const bool negative = frame.negative();
  setArcFaces(frame, arc, frame.zeroW1() ? 2 : 1, frame.zeroW2() ? 2 : 1, solid);
  if (band.count < 2)
    return;
  appendBandLoop(solid.m_faces[0], band, !negative, OdGeVector3d::kIdentity);
  appendBandLoop(solid.m_faces[2], band, negative, frame.ext);
  const std::array<bool, 4> none = {false, false, false, false};
  if (band.startCap)
    appendCycle(solid.m_faces[1],
                {frame.lifted(band.startOut), band.startOut, band.startIn, frame.lifted(band.startIn)}, none,
                negative, 0);
  if (band.endCap)
    appendCycle(solid.m_faces[3], {band.endOut, frame.lifted(band.endOut), frame.lifted(band.endIn), band.endIn},
                none, negative, 0);
  for (int k = 1; k <= lastInterior(band); ++k)
  {
    OdGePoint3dArray from, to;
    from.append(band.outer[k]);
    to.append(frame.lifted(band.outer[k]));
    if (!band.met)
    {
      from.append(band.inner[k]);
      to.append(frame.lifted(band.inner[k]));
    }
    appendFrame(solid, from, to);
  }
}
} // namespace

int buildWideArc(const CWyView* pView, const Frame& frame, const ArcEnds& arc, Wy::Db3dSolid& solid)
{
  const OdGeTol exact(0.0, 0.0);
  OdGeNormal3d startRadial, endRadial;
  if (!WyCurvesHelper::Normalize(arc.start - arc.center, startRadial, exact) ||
      !WyCurvesHelper::Normalize(arc.end - arc.center, endRadial, exact))
    return kDegenerate;
  ArcBand band;
  band.center = arc.center;
  band.startCap = !frame.zeroW1();
  band.endCap = !frame.zeroW2();
  endCorners(frame, arc, arc.start, startRadial, frame.w1, band.startOut, band.startIn);
  endCorners(frame, arc, arc.end, endRadial, frame.w2, band.endOut, band.endIn);
  if (band.startIn.isEqualTo(band.endIn, frame.tol))
  {
    band.startIn = band.endIn = arc.center;
    band.met = true;
  }
  const OdGePoint3d ends[2] = {arc.start, arc.end};
  OdGePoint3dArray p;
  if (!chordPoints(pView, arc.pArc, arc.center, arc.radius, ends, p))
    return kUnavailable;
  appendChordPoints(arc, startRadial, endRadial, frame, p, band);
  if (solid.m_nType == 2)
    buildFlat(frame, arc, band, solid);
  else
    buildThick(frame, arc, band, solid);
  return kBuilt;
}
} // namespace WySolidsSegment
