/*
 * Cuts a segment to an axis-aligned rectangle by giving each end a code for the borders it lies
 * beyond and moving the outside ends onto those borders one at a time. The world-coordinate
 * overload projects its points to device pixels and passes them to the pixel overload, which takes
 * its rectangle from the view's device. Both that overload and clip rely on clipSegment.
 */
#include "views/WyClip.h"

#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

namespace
{
// One bit per border, so a corner zone combines two: in a 100 by 100 rectangle the point (-5, 120)
// gets kAbove | kLeft, which is 5.
enum Outcode
{
  kInside = 0,
  kAbove = 1,
  kBelow = 2,
  kLeft = 4,
  kRight = 8
};

int outcode(const QPointF& p, const QPointF& min, const QPointF& max)
{
  // The comparisons are strict, so a point exactly on a border is inside. The loop in clipSegment
  // needs this to end once a point has been moved there.
  int code = p.y() < min.y() ? kBelow : p.y() > max.y() ? kAbove : kInside;
  code |= p.x() < min.x() ? kLeft : p.x() > max.x() ? kRight : kInside;
  return code;
}

// Where the segment meets the border the outcode's first bit names.
QPointF crossing(int code, const QPointF& p1, const QPointF& p2, const QPointF& min,
                 const QPointF& max)
{
  // The divisions rely on the caller having ruled out a shared bit: if only one end is below, dy
  // cannot be zero.
  const double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
  if (code & kBelow)
    return {p1.x() + dx * (min.y() - p1.y()) / dy, min.y()};
  if (code & kAbove)
    return {p1.x() + dx * (max.y() - p1.y()) / dy, max.y()};
  if (code & kRight)
    return {max.x(), p1.y() + dy * (max.x() - p1.x()) / dx};
  return {min.x(), p1.y() + dy * (min.x() - p1.x()) / dx};
}

// Moves the ends onto the rectangle; false when no part is inside.
bool clipSegment(QPointF& p1, QPointF& p2, const QPointF& min, const QPointF& max)
{
  int c1 = outcode(p1, min, max);
  int c2 = outcode(p2, min, max);
  // With corners (0, 0) and (100, 100), (-50, 20)-(150, 120) first becomes (0, 45)-(150, 120); the
  // far end then moves to (110, 100) and, still to the right, to (100, 95).
  while (c1 != kInside || c2 != kInside)
  {
    if (c1 & c2)
      return false;
    if (c1 != kInside)
    {
      p1 = crossing(c1, p1, p2, min, max);
      c1 = outcode(p1, min, max);
    }
    else
    {
      p2 = crossing(c2, p1, p2, min, max);
      c2 = outcode(p2, min, max);
    }
  }
  return true;
}
} // namespace

QLineF CWyClip::clip(QPointF p1, QPointF p2, const QPointF& min, const QPointF& max)
{
  return clipSegment(p1, p2, min, max) ? QLineF(p1, p2) : QLineF();
}

bool CWyClip::GetClippedLine(const OdGePoint3d& p1, const OdGePoint3d& p2, const CWyView* pView,
                             QLineF& result)
{
  const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
  const OdGePoint3d d1 = toDevice * p1, d2 = toDevice * p2;
  return GetClippedLine(QPointF(d1.x, d1.y), QPointF(d2.x, d2.y), pView, result);
}

bool CWyClip::GetClippedLine(const QPointF& p1, const QPointF& p2, const CWyView* pView,
                             QLineF& result)
{
  const CWyVectorizeDevice* pDevice = pView->GetVectorizeDevice();
  // Without a device the rectangle shrinks to the origin.
  const QPointF corner = pDevice ? QPointF(pDevice->GetWidth(), pDevice->GetHeight()) : QPointF();
  // Copies, because clipSegment moves its points even when it ends up returning false.
  QPointF a = p1, b = p2;
  // Callers draw what they get: a line clipped away is reported, not
  // handed out as a dot at the corner.
  const bool inside = clipSegment(a, b, QPointF(), corner);
  result = inside ? QLineF(a, b) : QLineF();
  return inside;
}
