// CWyClip: cuts geometry down to what a view shows, so that previews,
// trackers and markers draw only the visible part.
#pragma once
#include <QtCore/QLineF>
#include <QtCore/QPointF>

#include "HaldemorExport.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"
#include "root/SmartPtr.h"

class CWyView;
class OdDbSpline;

class HALDEMOR_EXPORT CWyClip
{
public:
  // The part of p1-p2 inside the rectangle (Cohen-Sutherland); the line
  // (0, 0)-(0, 0) when no part is inside.
  static QLineF clip(QPointF p1, QPointF p2, const QPointF& min, const QPointF& max);
  // The segment in world coordinates clipped to the view's device
  // rectangle in pixels; false, with the zero line, when nothing of it is
  // inside.
  static bool GetClippedLine(const OdGePoint3d& p1, const OdGePoint3d& p2, const CWyView* pView,
                             QLineF& result);
  static bool GetClippedLine(const QPointF& p1, const QPointF& p2, const CWyView* pView,
                             QLineF& result);
  // The parts of the spline inside the four side planes of the view,
  // appended to out; a spline wholly inside comes back as the only entry.
  // False for a device below one pixel, a degenerate side plane, a spline
  // that cannot be cut or one that shows nothing in the view (out then
  // holds only what it held). Defined with the curve toolkit's clips
  // (curves/clip/WyCurvesClipView.cpp).
  static bool GetClippedSplines(const OdSmartPtr<OdDbSpline>& pSpline, const CWyView* pView,
                                OdArray<OdSmartPtr<OdDbSpline>>& out);
};
