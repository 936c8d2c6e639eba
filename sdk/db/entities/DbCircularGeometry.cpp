/*
 * Maps the conic frame of a circle through a matrix and judges the image: a round one is written
 * back as centre, radius and normal, and one that is merely not flat can become an ellipse.
 */
#include "db/entities/DbCircularGeometry.h"

#include "db/entities/DbEllipse.h"

bool OdDbCircularGeometry::staysCircular(const OdGeMatrix3d& xform) const
{
  const OdDbConicFrame image = frame().transformedBy(xform);
  return image.isCircular() && !image.isDegenerate();
}

OdResult OdDbCircularGeometry::transformBy(const OdGeMatrix3d& xform, double& angleShift)
{
  const OdDbConicFrame image = frame().transformedBy(xform);
  // Nothing is written before this test, so a refused matrix leaves the geometry and angleShift as
  // they were.
  if (!image.isCircular() || image.isDegenerate())
    return eCannotScaleNonUniformly;
  angleShift = image.angleShiftInOcs();
  m_center = image.center();
  m_radius = (image.pointAt(0.0) - image.center()).length();
  m_normal = image.normal();
  return eOk;
}

OdResult OdDbCircularGeometry::ellipseCopy(const OdDbEntity& source, const OdGeMatrix3d& xform,
                                           OdDbEllipsePtr& pEllipse, double& paramShift) const
{
  pEllipse.release();
  const OdDbConicFrame image = frame().transformedBy(xform);
  if (image.isDegenerate())
    return eInvalidInput;
  OdGeVector3d major;
  double ratio = 1.0;
  image.principalAxes(major, ratio, paramShift);
  pEllipse = OdDbEllipse::createObject();
  // Assigning through the base reference copies the entity part only; set then supplies the
  // geometry.
  static_cast<OdDbEntity&>(*pEllipse) = source;
  pEllipse->set(image.center(), image.normal(), major, ratio);
  return eOk;
}
