/*
 * Runs the modeler extension's flat shot over the entities and wraps each record it returns in a
 * shared IHLData object, in the same order.
 */
#include "hlr/WyHLRFlatShot.h"

namespace WyHLR
{
IHLData::IHLOriginal::~IHLOriginal() = default;

IHLData::~IHLData() = default;

IHLOriginalImpl::IHLOriginalImpl(const CWyModelerExtension::HLData::HLOriginal& source)
  : m_pEntity(source.entity), m_subEntity(source.subEntity)
{
}

IHLDataImpl::IHLDataImpl(const CWyModelerExtension::HLData& record)
  : m_pEntity(record.entity), m_flags(record.flags), m_sources(record.sources)
{
  // One wrapper for each source, in the sources' order; a record without sources leaves the list
  // empty.
  for (const CWyModelerExtension::HLData::HLOriginal& source : m_sources)
    m_originals.append(OdSharedPtr<IHLOriginal>(new IHLOriginalImpl(source)));
}

int FlatShotHL(const OdArray<OdSmartPtr<OdDbEntity>>& entities, const OdGePoint3d& first, const OdGePoint3d& second,
               bool flag, OdArray<OdSharedPtr<IHLData>>& results)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  // Leaves before the clear below, so without an extension the caller's array is untouched.
  if (!pExtension)
    return kFlatShotNoExtension;
  // A failed shot leaves the output empty, never the previous results.
  results.clear();
  OdArray<CWyModelerExtension::HLData> records;
  // Any non-zero answer counts as a failure.
  if (pExtension->ComputeFlatShot(entities, first, second, flag, records) != 0)
    return kFlatShotFailed;
  results.reserve(records.size());
  for (const CWyModelerExtension::HLData& record : records)
    results.append(OdSharedPtr<IHLData>(new IHLDataImpl(record)));
  return kFlatShotDone;
}
} // namespace WyHLR
