/*
 * Collects the flattened outlines of several sub-entities, one record per appended path. Append
 * creates the record, Draw points m_pCurrent at each path in turn, and the processGeometry
 * callbacks put the reported geometry into the current record. The paths must therefore be
 * appended before Draw, and the references read after it.
 */
#include "snap/WyGeometryHarvester.h"

#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

namespace
{
const OdDbDatabase* databaseOf(const CWyView* pView)
{
  const CWyVectorizeDevice* pDevice = pView ? pView->GetVectorizeDevice() : nullptr;
  return pDevice ? pDevice->GetDatabase() : nullptr;
}
} // namespace

CWyGeometryHarvester::CWyGeometryHarvester(const CWyView* pView, const OdGeMatrix3d& projection)
  : AECGe::HarvesterOverall(databaseOf(pView), projection)
{
}

CWyGeometryHarvester::~CWyGeometryHarvester() = default;

void CWyGeometryHarvester::Reserve(unsigned int n)
{
  if (m_capacity < n)
    m_capacity = n;
  if (m_references.capacity() < n)
    m_references.reserve(n);
}

unsigned int CWyGeometryHarvester::Capacity() const
{
  return m_capacity;
}

unsigned int CWyGeometryHarvester::Size() const
{
  return static_cast<unsigned int>(m_geometries.size());
}

void CWyGeometryHarvester::Clear()
{
  m_pCurrent = nullptr;
  m_geometries.clear();
  m_references.clear();
}

void CWyGeometryHarvester::Append(const CWyDetailedSubentPath& path)
{
  m_geometries.emplace_back();
  m_references.push_back({path, &m_geometries.back()});
  // Taken after push_back, since growth of the vector would leave an earlier pointer dangling.
  m_pCurrent = &m_references.back();
}

void CWyGeometryHarvester::Draw()
{
  const size_t count = m_references.size();
  // The callbacks append to the records, so a second Draw without Clear adds the same outlines
  // again.
  for (size_t i = 0; i < count; ++i)
  {
    m_pCurrent = &m_references[i];
    const OdDbEntityPtr pEntity = m_pCurrent->m_path.subentPtr(CWyDetailedSubentPath::kPiece);
    if (!pEntity.isNull())
      draw(pEntity.get());
  }
  m_pCurrent = nullptr;
}

void CWyGeometryHarvester::processGeometry(FacetModeler::Segment2D& segment) const
{
  // With no current path, as before the first Append or after Draw, the geometry is dropped.
  if (m_pCurrent)
    m_pCurrent->m_pGeometry->m_segments.append(segment);
}

void CWyGeometryHarvester::processGeometry(FacetModeler::Contour2D& contour) const
{
  if (m_pCurrent)
    m_pCurrent->m_pGeometry->m_contours.append(contour);
}

void CWyGeometryHarvester::processGeometry(FacetModeler::Profile2D& profile) const
{
  for (OdUInt32 i = 0; i < profile.size(); ++i)
    processGeometry(profile[i]);
}

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyGeometryClipper, OdRxObject)
