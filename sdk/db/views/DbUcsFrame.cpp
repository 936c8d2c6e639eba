/*
 * Keeps an origin with two unit axes at right angles, refusing others.
 */
#include "db/views/DbUcsFrame.h"

#include <cmath>

#include "root/OdError.h"

void OdDbUcsFrame::set(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                       const OdGeVector3d& yAxis)
{
  const OdGeVector3d x = xAxis.normal();
  const OdGeVector3d y = yAxis.normal();
  // Axes (1,0,0) and (1,1,0) give about 0.707 and throw. Nothing is stored before this test, so
  // the old frame survives.
  if (std::fabs(x.dotProduct(y)) > OdGeContext::gTol.equalVector())
    throw OdError(eInvalidInput);
  m_origin = origin;
  m_xAxis = x;
  m_yAxis = y;
}

void OdDbUcsFrame::get(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const
{
  origin = m_origin;
  xAxis = m_xAxis;
  yAxis = m_yAxis;
}
