/*
 * Holds the tiling's shared tolerances and fills box mode: createBoxes turns regions and curves
 * into candidate entries, whose region copies are freed by the destructor or by the next
 * createBoxes.
 */
#include "regions/tiling/WyTiling.h"

#include "services/modules/WyOstrelModelerExtension.h"

double WyTiling::tilingeps = 0.01;

double WyTiling::Tilingtol()
{
  return 1e-6;
}

CWyTiling::~CWyTiling()
{
  clearBoxEntities();
}

void CWyTiling::clearBoxEntities()
{
  for (CBoxEntity& entry : m_boxEntities)
    delete entry.m_pRegion;
  m_boxEntities.clear();
}

int CWyTiling::createBoxes(std::vector<WyRegion>& regions, OdRxObjectPtrArray& curves)
{
  clearBoxEntities();
  m_bRegionsBuiltDirectly = false;
  for (const WyRegion& region : regions)
  {
    CBoxEntity entry;
    entry.m_extents = region.extents;
    entry.m_pRegion = region.clone();
    m_boxEntities.push_back(entry);
    m_extents.addExt(entry.m_extents);
  }
  // Without a modeler the curves add no entries: two regions and three curves then give 2, not 5.
  if (CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension())
  {
    for (const OdRxObjectPtr& object : curves)
    {
      const OdSmartPtr<OdDbCurve> curve = OdDbCurve::cast(object.get());
      if (curve.isNull())
        continue;
      CBoxEntity entry;
      pModeler->GetCurveExtents(curve, entry.m_extents);
      entry.m_pEntity = curve;
      m_boxEntities.push_back(entry);
      m_extents.addExt(entry.m_extents);
    }
  }
  return int(m_boxEntities.size());
}
