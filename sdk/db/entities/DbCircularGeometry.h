// What circles and arcs share: centre, radius and normal, and what a matrix
// does to them.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbConicFrame.h"
#include "db/entities/DbEntity.h"

#include <cmath>

#include "root/OdArray.h"

class OdDbEllipse;

class SDK_EXPORT OdDbCircularGeometry
{
public:
  const OdGePoint3d& center() const { return m_center; }
  void setCenter(const OdGePoint3d& center) { m_center = center; }
  double radius() const { return m_radius; }
  void setRadius(double radius) { m_radius = radius; }
  const OdGeVector3d& normal() const { return m_normal; }
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal) { m_normal = normal.normal(); }

  // Parameter = angle from the arbitrary-axis X of the normal.
  OdDbConicFrame frame() const { return OdDbConicFrame::circle(m_center, m_normal, m_radius); }
  // The image under the matrix is a circle again (a similarity in the plane).
  bool staysCircular(const OdGeMatrix3d& xform) const;
  // Moves onto the image; angles of the image are the old ones plus
  // angleShift. eCannotScaleNonUniformly when the image is no circle.
  OdResult transformBy(const OdGeMatrix3d& xform, double& angleShift);
  // The image as a new closed ellipse with the source entity's properties;
  // the point of angle t is the ellipse's of parameter t - paramShift.
  // eInvalidInput when the image is flat.
  OdResult ellipseCopy(const OdDbEntity& source, const OdGeMatrix3d& xform,
                       OdSmartPtr<OdDbEllipse>& pEllipse, double& paramShift) const;

private:
  OdGePoint3d m_center;
  double m_radius = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

// A copy of the circle or arc whose radius the distance grows;
// eInvalidInput for a distance that is not finite or leaves no radius.
template <class Entity>
OdResult circularOffset(const Entity& entity, double distance, OdRxObjectPtrArray& curves)
{
  const double radius = entity.radius() + distance;
  if (!std::isfinite(distance) || !(radius > 0.0))
    return eInvalidInput;
  const OdSmartPtr<Entity> pCopy = Entity::cast(entity.clone().get());
  pCopy->setRadius(radius);
  curves.append(OdRxObjectPtr(pCopy));
  return eOk;
}
