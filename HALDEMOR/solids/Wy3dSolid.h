// The light picture of the solid that one wide or thick curve segment
// occupies: faces, each with a reference curve, a plane and a loop of edge
// curves, and frames of lines drawn across the surface. The application
// reads it; nothing here draws, picks or files it, and it never joins a
// database. Copies share their curves and, until one side writes, their
// arrays; the application registers the three classes with rxInit.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GePlane.h"
#include "root/OdArray.h"
#include "root/RxClass.h"

namespace Wy
{
class HALDEMOR_EXPORT Db3dSolidFace : public OdDbCurve
{
  OD_RX_DECLARE_MEMBERS(Db3dSolidFace);

  Db3dSolidFace();
  // The base part is made afresh; only the fields are copied.
  Db3dSolidFace(const Db3dSolidFace& other);
  Db3dSolidFace& operator=(const Db3dSolidFace& other);
  ~Db3dSolidFace() override;

  // No curve, kind 0, no edges; the plane stays.
  void clear();

  // Handed to the reference curve; 4 (eInvalidInput) without one.
  OdResult getStartParam(double& param) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getStartPoint(OdGePoint3d& point) const;
  OdResult getEndPoint(OdGePoint3d& point) const;
  OdResult getPointAtParam(double param, OdGePoint3d& point) const;
  OdResult getParamAtPoint(const OdGePoint3d& point, double& param) const;
  OdResult getDistAtParam(double param, double& dist) const;
  OdResult getParamAtDist(double dist, double& param) const;
  OdResult getFirstDeriv(double param, OdGeVector3d& deriv) const;
  using OdDbCurve::getFirstDeriv;
  OdResult getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projCurve) const;
  bool isClosed() const override;

  // The reference curve (may be null).
  OdSmartPtr<OdDbCurve> m_pCurve;
  // 0 unset; 1 bounded by m_edges; 2 collapsed onto its straight reference
  // curve, m_edges empty.
  OdInt32 m_nKind = 0;
  OdArray<OdSmartPtr<OdDbCurve>> m_edges;
  OdGePlane m_plane;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
};

class HALDEMOR_EXPORT Db3dSolidFrame : public OdDbEntity
{
  OD_RX_DECLARE_MEMBERS(Db3dSolidFrame);

  Db3dSolidFrame();
  Db3dSolidFrame(const Db3dSolidFrame& other);
  Db3dSolidFrame& operator=(const Db3dSolidFrame& other);
  ~Db3dSolidFrame() override;

  void clear();

  OdArray<OdSmartPtr<OdDbCurve>> m_curves;
};

class HALDEMOR_EXPORT Db3dSolid : public OdDbEntity
{
  OD_RX_DECLARE_MEMBERS(Db3dSolid);

  Db3dSolid();
  Db3dSolid(const Db3dSolid& other);
  Db3dSolid& operator=(const Db3dSolid& other);
  ~Db3dSolid() override;

  // Type 0, no faces, no frames.
  void clear();

  // 0 empty, 1 flat, 2 wide and flat, 3 thick without width, 4 wide and
  // thick.
  OdInt32 m_nType = 0;
  OdArray<Db3dSolidFace> m_faces;
  OdArray<Db3dSolidFrame> m_frames;
};
} // namespace Wy
