/*
 * Supplies the defaults of the query hooks, under which a visitor gets every entity the index
 * finds, with the box the index stored. The query method passes this object to the index, which
 * calls the hooks from there; the overloads that take an index forward to it and answer for a null
 * one themselves.
 */
#include "si/WySiExtension.h"

#include <limits>

#include "si/SiSpatialIndex.h"

CWySiExtension::CWySiExtension() = default;
CWySiExtension::~CWySiExtension() = default;

bool CWySiExtension::isExtentsValid(const OdSiEntity*)
{
  return true;
}

const OdGeExtents3d& CWySiExtension::extents(const OdSiEntity*)
{
  return m_pStored ? *m_pStored : m_noExtents;
}

void CWySiExtension::query(const OdSiSpatialIndex* index, const OdSiShape& shape, OdSiVisitor& visitor, bool planar,
                           void* data)
{
  if (index)
    index->query(shape, visitor, *this, planar, data);
}

bool CWySiExtension::isExtentsValid(const OdSiSpatialIndex* index)
{
  OdGeExtents3d box;
  return index && index->extents(box);
}

OdGeExtents3d CWySiExtension::extents(const OdSiSpatialIndex* index)
{
  OdGeExtents3d box;
  if (index)
    index->extents(box);
  // An empty index leaves the box as it was, so the default-constructed box comes back for it just
  // as for a null index.
  return box;
}

unsigned int CWySiExtension::objectCount(const OdSiSpatialIndex* index)
{
  return index ? index->objectCount() : 0u;
}

bool CWySiExtension::visit(OdSiVisitor* visitor, OdSiEntity* entity, bool completelyInside, void*)
{
  visitor->visit(entity, completelyInside);
  return false;
}

double CWySiExtension::GetFirstThreshold(const OdSiVisitor*, void*)
{
  return std::numeric_limits<double>::lowest();
}

double CWySiExtension::GetSecondThreshold(const OdSiVisitor*, void*)
{
  return std::numeric_limits<double>::lowest();
}

void CWySiExtension::beginQuery(const OdSiShape&, void*) {}

void CWySiExtension::endQuery(void*) {}
