// CWyClip: cuts geometry down to what a view shows, so that previews,
// trackers and markers draw only the visible part.
#pragma once
#include <QtCore/QLineF>
#include <QtCore/QPointF>

#include "ge/GePoint3d.h"

class CWyView;

class CWyClip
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
};
