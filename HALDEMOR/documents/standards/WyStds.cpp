/*
 * Keeps the application's one standards manager and the plain records its checks deal in: an error
 * found in a drawing and a fix for it. Both records store what their setters receive and hand it
 * back unchanged, without validation. Their named values go through the same property map type,
 * one map per record, so lookup, replacement and counting behave alike in both. The manager is
 * reached through a global pointer that is null until one is installed.
 */
#include "documents/standards/WyStds.h"

#include "documents/standards/WyStdsImpl.h"

// The last argument is what creation by class runs, so asking for the interface class yields its
// Impl object. The plugin class is abstract and has no such expression.
OD_RX_DEFINE_MEMBERS(CWyStdsError, OdRxObject, OdRxObjectImpl<CWyStdsErrorImpl, CWyStdsError>::createObject())
OD_RX_DEFINE_MEMBERS(CWyStdsFix, OdRxObject, OdRxObjectImpl<CWyStdsFixImpl, CWyStdsFix>::createObject())
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyStdsPlugins, OdRxObject)

namespace
{
CWyStdsManager* g_pWyStdsManager = nullptr;
}

CWyStdsManager::~CWyStdsManager() = default;

CWyStdsManager* GetWyStandardManager()
{
  return g_pWyStdsManager;
}

void SetWyStandardManager(CWyStdsManager* pManager)
{
  // Only the pointer is replaced: the former manager is not deleted, so its owner must install
  // null or another one before destroying it.
  g_pWyStdsManager = pManager;
}

int CWyStdsPropertyMap::Count() const
{
  return int(m_properties.size());
}

OdResBufPtr CWyStdsPropertyMap::Get(const CWyString& name) const
{
  // Looked up with find because operator[] would add an entry for an unknown name. A stored null
  // reads the same as a missing name, yet Count includes it.
  const auto found = m_properties.find(name);
  return found == m_properties.end() ? OdResBufPtr() : found->second;
}

void CWyStdsPropertyMap::Set(const CWyString& name, OdResBufPtr pValue)
{
  // Adds or replaces: setting "A" twice leaves Count at 1 and the second chain in place.
  m_properties[name] = std::move(pValue);
}

void CWyStdsPropertyMap::Clear()
{
  m_properties.clear();
}

const CWyStdsProperties& CWyStdsPropertyMap::All() const
{
  return m_properties;
}

CWyString CWyStdsErrorImpl::ApplyFix(CWyStdsFix*)
{
  return CWyString();
}

void CWyStdsErrorImpl::SetBadObjectId(OdDbObjectId id)
{
  m_badObjectId = id;
}

OdDbObjectId CWyStdsErrorImpl::GetBadObjectId()
{
  return m_badObjectId;
}

void CWyStdsErrorImpl::SetBadObjectName(CWyString name)
{
  m_badObjectName = std::move(name);
}

CWyString CWyStdsErrorImpl::GetBadObjectName()
{
  return m_badObjectName;
}

void CWyStdsErrorImpl::SetDescription(CWyString description)
{
  m_description = std::move(description);
}

CWyString CWyStdsErrorImpl::GetDescription()
{
  return m_description;
}

void CWyStdsErrorImpl::SetErrorTypeName(CWyString name)
{
  m_errorTypeName = std::move(name);
}

CWyString CWyStdsErrorImpl::GetErrorTypeName()
{
  return m_errorTypeName;
}

void CWyStdsErrorImpl::SetPlugin(OdSmartPtr<CWyStdsPlugins> pPlugin)
{
  m_pPlugin = std::move(pPlugin);
}

OdSmartPtr<CWyStdsPlugins> CWyStdsErrorImpl::GetPlugins()
{
  return m_pPlugin;
}

int CWyStdsErrorImpl::PropertyCount()
{
  return m_properties.Count();
}

OdResBufPtr CWyStdsErrorImpl::GetPropertyValue(CWyString name)
{
  return m_properties.Get(name);
}

void CWyStdsErrorImpl::SetPropertyValue(CWyString name, OdResBufPtr pValue)
{
  m_properties.Set(name, std::move(pValue));
}

void CWyStdsErrorImpl::Reset()
{
  // Only the properties go; the object, names, description, plugin and ignore state stay for a
  // reused record.
  m_properties.Clear();
}

void CWyStdsErrorImpl::GetIgnoredByUser(bool& ignored, CWyString& reason)
{
  // Both outputs are written even when the flag is false, so the reason means something only
  // together with it.
  ignored = m_bIgnoredByUser;
  reason = m_ignoreReason;
}

void CWyStdsErrorImpl::SetIgnoredByUser(bool ignored, CWyString reason)
{
  m_bIgnoredByUser = ignored;
  m_ignoreReason = std::move(reason);
}

CWyStdsProperties CWyStdsErrorImpl::getErrorMap()
{
  // The caller gets its own map, but the smart pointers in it still refer to the same buffers.
  return m_properties.All();
}

void CWyStdsErrorImpl::GetIgnoredByApplication(bool&, CWyString&) {}

void CWyStdsErrorImpl::SetIgnoredByApplication(bool, CWyString) {}

void CWyStdsFixImpl::SetDescription(CWyString description)
{
  m_description = std::move(description);
}

CWyString CWyStdsFixImpl::GetDescription()
{
  return m_description;
}

void CWyStdsFixImpl::SetFixObjectId(OdDbObjectId id)
{
  m_fixObjectId = id;
}

OdDbObjectId CWyStdsFixImpl::GetFixObjectId()
{
  return m_fixObjectId;
}

void CWyStdsFixImpl::SetFixObjectName(CWyString name)
{
  m_fixObjectName = std::move(name);
}

CWyString CWyStdsFixImpl::GetFixObjectName()
{
  return m_fixObjectName;
}

int CWyStdsFixImpl::PropertyCount()
{
  return m_properties.Count();
}

OdResBufPtr CWyStdsFixImpl::GetPropertyValue(CWyString name)
{
  return m_properties.Get(name);
}

void CWyStdsFixImpl::SetPropertyValue(CWyString name, OdResBufPtr pValue)
{
  m_properties.Set(name, std::move(pValue));
}

void CWyStdsFixImpl::Reset()
{
  // The description, fix object and standard file name survive this.
  m_properties.Clear();
}

void CWyStdsFixImpl::SetStandardFileName(CWyString name)
{
  m_standardFileName = std::move(name);
}

CWyString CWyStdsFixImpl::GetStandardFileName()
{
  return m_standardFileName;
}

CWyStdsProperties CWyStdsFixImpl::getFixMap() const
{
  return m_properties.All();
}
