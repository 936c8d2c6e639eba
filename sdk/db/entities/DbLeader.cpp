#include "db/entities/DbLeader.h"

#include <algorithm>
#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbLeader, OdDbCurve, L"LEADER")

int OdDbLeader::numVertices() const
{
  return int(m_vertices.size());
}

OdGePoint3d OdDbLeader::vertexAt(int index) const
{
  if (index < 0 || index >= numVertices())
    throw OdError(eInvalidIndex);
  return m_vertices[unsigned(index)];
}

bool OdDbLeader::appendVertex(const OdGePoint3d& point)
{
  if (!odDbAllFinite(point))
    return false;
  m_vertices.append(point);
  return true;
}

bool OdDbLeader::isClosed() const
{
  return false;
}

OdResult OdDbLeader::getStartParam(double& param) const
{
  if (m_vertices.isEmpty())
    return eInvalidInput;
  param = 0.0;
  return eOk;
}

OdResult OdDbLeader::getEndParam(double& param) const
{
  if (m_vertices.isEmpty())
    return eInvalidInput;
  param = double(numVertices() - 1);
  return eOk;
}

OdResult OdDbLeader::transformBy(const OdGeMatrix3d& xform)
{
  for (OdGePoint3d& point : m_vertices)
    point = xform * point;
  return eOk;
}

int OdDbLeader::pieceAt(double param) const
{
  return std::clamp(int(std::floor(param)), 0, std::max(numVertices() - 2, 0));
}

OdGePoint3d OdDbLeader::evalPoint(double param) const
{
  if (numVertices() < 2)
    return vertexAt(0);
  const int k = pieceAt(param);
  const OdGePoint3d& from = m_vertices[unsigned(k)];
  return from + (m_vertices[unsigned(k + 1)] - from) * (param - k);
}

void OdDbLeader::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  second = OdGeVector3d();
  if (numVertices() < 2)
  {
    first = OdGeVector3d();
    return;
  }
  const int k = pieceAt(param);
  first = m_vertices[unsigned(k + 1)] - m_vertices[unsigned(k)];
}

void OdDbLeader::searchParams(double start, double end, std::vector<double>& params) const
{
  params = {start};
  for (double k = std::floor(start) + 1.0; k < end; k += 1.0)
    params.push_back(k);
  params.push_back(end);
}
