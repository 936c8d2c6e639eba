// A line or circular-arc piece that its user reshapes: its end points, its
// bulge (tan of a quarter of the sweep, positive counter-clockwise) and its
// attributes, which every change keeps. Parameters t run from 0 at the
// start to 1 at the end, evenly along the piece.
#pragma once
#include "SdkExport.h"
#include "fm/FMGeometry.h"
#include "ge/GeCircArc2d.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

namespace FacetModeler
{
class SDK_EXPORT IBulgeSeg2D
{
public:
  enum SegmentType
  {
    kLinear = 1,
    kArc = 2,
    // Both ends at one point.
    kCoincident = 3
  };

  virtual ~IBulgeSeg2D();

  virtual const OdGePoint2d& startPt() const = 0;
  virtual const OdGePoint2d& endPt() const = 0;
  virtual double bulge() const = 0;
  virtual const Attributes2D& attributes() const = 0;
  virtual Attributes2D& attributes() = 0;
  // erInvalidInput, unchanged, for a point or bulge that is not finite.
  virtual Result set(const OdGePoint2d& start, const OdGePoint2d& end, double bulge) = 0;
  // Coincident when the ends are equal within FMGeGbl::gTol, an arc for a
  // bulge other than 0, else a line; users may draw the lines elsewhere.
  virtual SegmentType type() const;

  // The signed largest distance of the piece from its chord: bulge times
  // half the chord, positive for a counter-clockwise arc.
  double deviation() const;
  double length() const;
  // The chord's length, and the chord.
  double dirLength() const;
  OdGeVector2d getDir() const;
  // erParamBounds for a piece that is no arc.
  Result arcCenter(OdGePoint2d& center) const;
  Result getArcSeg(OdGeCircArc2d& arc) const;
  OdGePoint2d getPoint(double t) const;
  // The unit direction of travel; the chord's for a coincident piece.
  OdGeVector2d getTangent(double t) const;
  // The parameter of the point of the piece's line or circle nearest to
  // the point, not bounded to [0, 1] (an arc's measured from its middle,
  // less than half a turn either way).
  double nearestParam(const OdGePoint2d& point) const;
  // Within tol.equalPoint() of the piece.
  bool isOn(const OdGePoint2d& point, const OdGeTol& tol = FMGeGbl::gTol) const;
  // The parallel at |d|, left of the direction of travel for d > 0: a line
  // moved, an arc about the same centre with the same bulge. erParamBounds,
  // out unchanged, where none exists (an arc's radius d or less on its
  // centre's side, a coincident piece); erInvalidInput for d not finite.
  Result getParallelSegment(double d, IBulgeSeg2D& out) const;
  // The piece from t0 to t1 (which may lie outside [0, 1], or run back);
  // erParamBounds, out unchanged, for an arc piece of a full turn or more.
  Result getSubSegment(double t0, double t1, IBulgeSeg2D& out) const;
  // The same piece the other way.
  void reverse();
  // Where the pieces meet: 0, 1 or 2 points in p1 and p2, or 3 when they
  // share a stretch from p1 to p2.
  OdUInt32 intersect(const IBulgeSeg2D& other, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = FMGeGbl::gTol) const;
};

class SDK_EXPORT BulgeSeg2D : public IBulgeSeg2D
{
public:
  BulgeSeg2D() = default;
  BulgeSeg2D(const OdGePoint2d& start, const OdGePoint2d& end, double bulge = 0.0,
             const Attributes2D& attributes = Attributes2D())
      : m_start(start), m_end(end), m_bulge(bulge), m_attributes(attributes)
  {
  }

  const OdGePoint2d& startPt() const override { return m_start; }
  const OdGePoint2d& endPt() const override { return m_end; }
  double bulge() const override { return m_bulge; }
  const Attributes2D& attributes() const override { return m_attributes; }
  Attributes2D& attributes() override { return m_attributes; }
  Result set(const OdGePoint2d& start, const OdGePoint2d& end, double bulge) override;

private:
  OdGePoint2d m_start;
  OdGePoint2d m_end;
  double m_bulge = 0.0;
  Attributes2D m_attributes;
};
} // namespace FacetModeler
