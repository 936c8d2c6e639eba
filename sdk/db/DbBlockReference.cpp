/*
 * Stores an insertion's block id, position and rotation as given.
 */
#include "db/DbBlockReference.h"

ODDB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, L"INSERT")

OdDbObjectId OdDbBlockReference::blockTableRecord() const
{
  return m_blockId;
}

OdResult OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& blockId)
{
  m_blockId = blockId;
  return eOk;
}

OdGePoint3d OdDbBlockReference::position() const
{
  return m_position;
}

void OdDbBlockReference::setPosition(const OdGePoint3d& position)
{
  m_position = position;
}

double OdDbBlockReference::rotation() const
{
  return m_rotation;
}

void OdDbBlockReference::setRotation(double rotation)
{
  // Unlike an arc's angles, the rotation does not go through OdDbAngle::wrap, so a value of 7
  // radians reads back as 7.
  m_rotation = rotation;
}
