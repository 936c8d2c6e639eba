/*
 * Copies, empties and answers curve queries for the classes that picture a solid. A face acts as a
 * curve by handing its queries to m_pCurve, mostly through onCurve, which holds the one test for a
 * missing curve. Frames and the solid are plain holders of arrays. The copy constructors start
 * from a fresh base and then run the assignment operator, so a field added to a class must be
 * added to its operator= or copies will lose it.
 */
#include "solids/Wy3dSolid.h"

namespace Wy
{
OD_RX_DEFINE_ABSTRACT_MEMBERS(Db3dSolidFace, OdDbCurve)
OD_RX_DEFINE_ABSTRACT_MEMBERS(Db3dSolidFrame, OdDbEntity)
OD_RX_DEFINE_ABSTRACT_MEMBERS(Db3dSolid, OdDbEntity)

namespace
{
// The query on the face's curve, or 4 without one.
template <class Query>
OdResult onCurve(const OdSmartPtr<OdDbCurve>& pCurve, Query query)
{
  // The curve's own result code passes through unchanged. Without a curve the query never runs, so
  // the caller's output argument keeps its old value.
  return pCurve.isNull() ? eInvalidInput : query(*pCurve);
}
} // namespace

Db3dSolidFace::Db3dSolidFace() = default;

Db3dSolidFace::Db3dSolidFace(const Db3dSolidFace& other) : OdDbCurve()
{
  *this = other;
}

// The base's operator= is not called, so whatever the base part of the target holds stays as it
// was.
Db3dSolidFace& Db3dSolidFace::operator=(const Db3dSolidFace& other)
{
  m_pCurve = other.m_pCurve;
  m_nKind = other.m_nKind;
  m_edges = other.m_edges;
  m_plane = other.m_plane;
  return *this;
}

Db3dSolidFace::~Db3dSolidFace() = default;

void Db3dSolidFace::clear()
{
  // Drops this face's reference only; a copy that shares the curve keeps it alive.
  m_pCurve.release();
  m_nKind = 0;
  m_edges.clear();
}

OdResult Db3dSolidFace::getStartParam(double& param) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getStartParam(param); });
}

OdResult Db3dSolidFace::getEndParam(double& param) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getEndParam(param); });
}

OdResult Db3dSolidFace::getStartPoint(OdGePoint3d& point) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getStartPoint(point); });
}

OdResult Db3dSolidFace::getEndPoint(OdGePoint3d& point) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getEndPoint(point); });
}

OdResult Db3dSolidFace::getPointAtParam(double param, OdGePoint3d& point) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getPointAtParam(param, point); });
}

OdResult Db3dSolidFace::getParamAtPoint(const OdGePoint3d& point, double& param) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getParamAtPoint(point, param); });
}

OdResult Db3dSolidFace::getDistAtParam(double param, double& dist) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getDistAtParam(param, dist); });
}

OdResult Db3dSolidFace::getParamAtDist(double dist, double& param) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getParamAtDist(dist, param); });
}

OdResult Db3dSolidFace::getFirstDeriv(double param, OdGeVector3d& deriv) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getFirstDeriv(param, deriv); });
}

OdResult Db3dSolidFace::getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projCurve) const
{
  return onCurve(m_pCurve, [&](const OdDbCurve& c) { return c.getOrthoProjectedCurve(plane, projCurve); });
}

bool Db3dSolidFace::isClosed() const
{
  // A face without a curve counts as open. The null test must come first, since the call goes
  // through the pointer.
  return !m_pCurve.isNull() && m_pCurve->isClosed();
}

OdGePoint3d Db3dSolidFace::evalPoint(double param) const
{
  OdGePoint3d point;
  // The result code is dropped: without a curve, point is returned just as it was constructed.
  getPointAtParam(param, point);
  return point;
}

void Db3dSolidFace::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  // Both outputs are zeroed before the null test, so a face without a curve yields zero vectors
  // and not the caller's old values.
  first = second = OdGeVector3d();
  if (m_pCurve.isNull())
    return;
  m_pCurve->getFirstDeriv(param, first);
  m_pCurve->getSecondDeriv(param, second);
}

Db3dSolidFrame::Db3dSolidFrame() = default;

Db3dSolidFrame::Db3dSolidFrame(const Db3dSolidFrame& other) : OdDbEntity()
{
  *this = other;
}

Db3dSolidFrame& Db3dSolidFrame::operator=(const Db3dSolidFrame& other)
{
  m_curves = other.m_curves;
  return *this;
}

Db3dSolidFrame::~Db3dSolidFrame() = default;

void Db3dSolidFrame::clear()
{
  m_curves.clear();
}

Db3dSolid::Db3dSolid() = default;

Db3dSolid::Db3dSolid(const Db3dSolid& other) : OdDbEntity()
{
  *this = other;
}

Db3dSolid& Db3dSolid::operator=(const Db3dSolid& other)
{
  m_nType = other.m_nType;
  m_faces = other.m_faces;
  m_frames = other.m_frames;
  return *this;
}

Db3dSolid::~Db3dSolid() = default;

void Db3dSolid::clear()
{
  m_nType = 0;
  m_faces.clear();
  m_frames.clear();
}
} // namespace Wy
