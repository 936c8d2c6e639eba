#include "db/entities/DbVertex.h"

#include "db/core/DbFinitePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbVertex, OdDbEntity)
ODDB_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, L"VERTEX")
ODDB_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, L"VERTEX")

OdDb::Vertex2dType OdDb2dVertex::vertexType() const
{
  return m_type;
}

void OdDb2dVertex::setVertexType(OdDb::Vertex2dType type)
{
  m_type = type;
}

OdGePoint3d OdDb2dVertex::position() const
{
  return m_position;
}

void OdDb2dVertex::setPosition(const OdGePoint3d& position)
{
  odDbRequireFinite(position);
  m_position = position;
}

double OdDb2dVertex::bulge() const
{
  return m_bulge;
}

void OdDb2dVertex::setBulge(double bulge)
{
  odDbRequireFinite(bulge);
  m_bulge = bulge;
}

double OdDb2dVertex::startWidth() const
{
  return m_startWidth;
}

void OdDb2dVertex::setStartWidth(double width)
{
  odDbRequireFinite(width);
  m_startWidth = width;
}

double OdDb2dVertex::endWidth() const
{
  return m_endWidth;
}

void OdDb2dVertex::setEndWidth(double width)
{
  odDbRequireFinite(width);
  m_endWidth = width;
}

bool OdDb2dVertex::isTangentUsed() const
{
  return m_tangentUsed;
}

double OdDb2dVertex::tangent() const
{
  return m_tangent;
}

void OdDb2dVertex::setTangent(double tangent)
{
  odDbRequireFinite(tangent);
  m_tangent = tangent;
}

void OdDb2dVertex::useTangent()
{
  m_tangentUsed = true;
}

void OdDb2dVertex::ignoreTangent()
{
  m_tangentUsed = false;
}

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const
{
  return m_type;
}

void OdDb3dPolylineVertex::setVertexType(OdDb::Vertex3dType type)
{
  m_type = type;
}

OdGePoint3d OdDb3dPolylineVertex::position() const
{
  return m_position;
}

void OdDb3dPolylineVertex::setPosition(const OdGePoint3d& position)
{
  odDbRequireFinite(position);
  m_position = position;
}

OdResult OdDb3dPolylineVertex::transformBy(const OdGeMatrix3d& xform)
{
  m_position = xform * m_position;
  return eOk;
}
