// The geometry that circles, arcs and ellipses share: a centre and two
// conjugate semi-diameters, P(t) = c + cos t * a + sin t * b. An affine map
// takes such a frame to the frame of the image, with the same parameter, so
// every transform of these curves goes through it.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbConicFrame
{
public:
  OdDbConicFrame(const OdGePoint3d& center, const OdGeVector3d& a, const OdGeVector3d& b)
    : m_center(center), m_a(a), m_b(b)
  {
  }
  // The circle of the radius about the centre in the arbitrary-axis frame of
  // the normal: the parameter is the angle from that frame's X axis.
  static OdDbConicFrame circle(const OdGePoint3d& center, const OdGeVector3d& normal,
                               double radius);

  const OdGePoint3d& center() const { return m_center; }
  OdGePoint3d pointAt(double t) const;
  void derivsAt(double t, OdGeVector3d& first, OdGeVector3d& second) const;
  // For a circular frame: the parameter of the point's projection on its
  // plane, in (-pi, pi].
  double angleOf(const OdGePoint3d& point) const;
  // The area between the curve from s to e and its chord.
  double segmentArea(double s, double e) const;
  OdDbConicFrame transformedBy(const OdGeMatrix3d& xform) const;

  // The semi-diameters are perpendicular and of one length, within a
  // relative tolerance.
  bool isCircular() const;
  // The semi-diameters span no plane.
  bool isDegenerate() const;
  // a x b, unit length: the curve runs counter-clockwise about it.
  OdGeVector3d normal() const;
  // The same curve as P(t) = c + cos(t - shift) * major + sin(t - shift) *
  // minor with major and minor perpendicular, |minor| = ratio * |major| and
  // ratio in (0, 1] for a frame that is not degenerate.
  void principalAxes(OdGeVector3d& major, double& ratio, double& shift) const;
  // For a circular frame: the angle of a in the arbitrary-axis frame of
  // normal(), so that P(t) is that frame's circle at the angle t + shift.
  double angleShiftInOcs() const;

private:
  OdGePoint3d m_center;
  OdGeVector3d m_a;
  OdGeVector3d m_b;
};

namespace OdDbAngle
{
constexpr double kTwoPi = 6.283185307179586476925286766559;
// The angle in [0, 2pi).
SDK_EXPORT double wrap(double angle);
// The end of a sweep from start that turns by (end - start) taken into
// (0, 2pi]: an end at the start, or a turn away, is a full turn.
SDK_EXPORT double endAfter(double start, double end);
} // namespace OdDbAngle
