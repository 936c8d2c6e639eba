// Records in which the curve toolkit hands pieces of curves between its
// functions.
#pragma once
#include "db/DbCurve.h"
#include "root/SmartPtr.h"

namespace WyCurvesHelper
{
// One piece of an exploded polyline or curve as a database curve (a line or
// an arc when it comes from a polyline), with the polyline data of the piece.
// The record holds one reference to the curve.
struct DbPolylineSegment
{
  DbPolylineSegment() = default;
  DbPolylineSegment(int index, OdDbCurve* pCurve, double bulge, double startWidth, double endWidth);

  // Position of the piece in its source; -1 in a default record.
  int m_index = -1;
  OdSmartPtr<OdDbCurve> m_pCurve;
  double m_bulge = 0.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
};
} // namespace WyCurvesHelper
