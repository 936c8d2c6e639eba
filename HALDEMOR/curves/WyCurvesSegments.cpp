/*
 * Stores the parts of one curve piece as they come, with no check of index, width or null curve.
 */
#include "curves/WyCurvesSegments.h"

namespace WyCurvesHelper
{
DbPolylineSegment::DbPolylineSegment(int index, OdDbCurve* pCurve, double bulge, double startWidth,
                                     double endWidth)
  : m_index(index), m_pCurve(pCurve), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth)
{
}
} // namespace WyCurvesHelper
