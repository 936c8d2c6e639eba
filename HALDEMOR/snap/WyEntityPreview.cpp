/*
 * Keeps a process-wide list of preview factories and applies a command's modifier to one entity.
 * Create uses the factory registered last, so a later registration takes precedence over an
 * earlier one until it is removed.
 */
#include "snap/WyEntityPreview.h"

#include "snap/WyFactoryRegistryPrivate.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyEntityPreview, OdRxObject)

namespace
{
CWyFactoryRegistry<CWySelectionSetPreviewFactory>& factories()
{
  // Built on the first call, so a library that registers a factory during its own static
  // initialisation finds the list ready.
  static CWyFactoryRegistry<CWySelectionSetPreviewFactory> s_factories;
  return s_factories;
}
} // namespace

CWyEntityDraggingPreviewModifier::~CWyEntityDraggingPreviewModifier() = default;

bool CWyEntityDraggingPreviewModifier::IsNull() const
{
  return !m_single && !m_multiple;
}

void CWyEntityDraggingPreviewModifier::Modify(const OdDbEntityPtr& pEntity, OdArray<OdDbEntityPtr>& results) const
{
  // Results are appended, so one array can gather the output of several entities; what it already
  // holds stays.
  if (m_multiple)
    results.append(m_multiple(pEntity));
  else if (m_single)
    results.append(m_single(pEntity));
}

OdArray<OdDbEntityPtr> CWyEntityDraggingPreviewModifier::operator()(const OdDbEntityPtr& pEntity) const
{
  OdArray<OdDbEntityPtr> results;
  Modify(pEntity, results);
  return results;
}

CWySelectionSetPreviewFactory::~CWySelectionSetPreviewFactory() = default;

CWySelectionSetPreviewFactory* CWyEntityPreview::GetFactory()
{
  return factories().Last();
}

CWyEntityPreviewPtr CWyEntityPreview::Create()
{
  CWySelectionSetPreviewFactory* pFactory = GetFactory();
  return pFactory ? pFactory->CreatePreview() : CWyEntityPreviewPtr();
}

void CWyEntityPreview::AddFactory(CWySelectionSetPreviewFactory* pFactory)
{
  factories().Add(pFactory);
}

void CWyEntityPreview::RemoveFactory(CWySelectionSetPreviewFactory* pFactory)
{
  factories().Remove(pFactory);
}
