#include "snap/WyCustomOsnap.h"

#include "gi/GiDrawableTraits.h"
#include "snap/WyOsnapPoint.h"

namespace
{
OdString firstNonEmpty(const CWyString& first, const CWyString& second)
{
  return first.isEmpty() ? OdString(second) : OdString(first);
}

OdString keyOf(const CWyCustomOsnapMode& mode)
{
  return firstNonEmpty(mode.GetGlobalName(), mode.GetLocalName()).makeUpper();
}

OdString registeredNameOf(const CWyCustomOsnapMode& mode)
{
  return firstNonEmpty(mode.GetLocalName(), mode.GetGlobalName());
}

bool hasName(const CWyCustomOsnapMode& mode)
{
  return !mode.GetGlobalName().isEmpty() || !mode.GetLocalName().isEmpty();
}
} // namespace

void CWyCustomOsnapMode::GetIcon(int, QIcon&) const {}

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyCustomOsnapInfo, OdRxObject)

OdUInt32 CWyGiGlyph::subSetAttributes(OdGiDrawableTraits* pTraits) const
{
  OdGiSubEntityTraitsPtr pSubEntityTraits = OdGiSubEntityTraits::cast(pTraits);
  if (pSubEntityTraits.isNull())
    return 0;
  const OdUInt32 color = CWyOsnapPoint::GetOsnapColor();
  pSubEntityTraits->setTrueColor(OdCmEntityColor(static_cast<OdUInt8>(color), static_cast<OdUInt8>(color >> 8),
                                                 static_cast<OdUInt8>(color >> 16)));
  return 0;
}

bool CWyGiGlyph::subWorldDraw(OdGiWorldDraw*) const
{
  return false;
}

CWyCustomOsnapManager::~CWyCustomOsnapManager() = default;

CWyCustomOsnapManagerImpl* CWyCustomOsnapManagerImpl::GetInstance()
{
  static CWyCustomOsnapManagerImpl s_instance;
  return &s_instance;
}

OdString CWyCustomOsnapManagerImpl::resolve(const OdString& name) const
{
  const auto named = m_keysOfNames.find(name);
  OdString key = named != m_keysOfNames.end() ? named->second : OdString(name).makeUpper();
  return m_modes.count(key) ? key : OdString();
}

OdResult CWyCustomOsnapManagerImpl::addCustomOsnapMode(CWyCustomOsnapMode* pMode)
{
  if (!pMode || !hasName(*pMode))
    return eInvalidKey;
  if (!pMode->GetEntityOsnapClass())
    return eNotApplicable;
  const OdString key = keyOf(*pMode);
  if (m_modes.count(key))
    return eDuplicateKey;
  m_modes.emplace(key, pMode);
  const OdString name = registeredNameOf(*pMode);
  // The first mode registered under a name keeps it.
  m_keysOfNames.emplace(name, key);
  m_allNames.append(name);
  return eOk;
}

OdResult CWyCustomOsnapManagerImpl::removeCustomOsnapMode(CWyCustomOsnapMode* pMode)
{
  if (!pMode)
    return eInvalidKey;
  const OdString key = keyOf(*pMode);
  // Another mode of the same key is not this one's to remove.
  const auto found = m_modes.find(key);
  if (found == m_modes.end() || found->second != pMode)
    return eKeyNotFound;
  // By the key itself: a registered name that equals this key may stand for
  // another mode, which must stay active.
  m_activeKeys.remove(key);
  m_modes.erase(found);
  const OdString name = registeredNameOf(*pMode);
  m_allNames.remove(name);
  // A name that another mode registered first is left to that mode.
  const auto named = m_keysOfNames.find(name);
  if (named != m_keysOfNames.end() && named->second == key)
    m_keysOfNames.erase(named);
  return eOk;
}

OdResult CWyCustomOsnapManagerImpl::activateOsnapMode(const OdString& name)
{
  const OdString key = resolve(name);
  if (key.isEmpty())
    return eKeyNotFound;
  if (m_activeKeys.contains(key))
    return eAlreadyActive;
  m_activeKeys.append(key);
  return eOk;
}

OdResult CWyCustomOsnapManagerImpl::deactivateOsnapMode(const OdString& name)
{
  const OdString key = resolve(name);
  if (key.isEmpty())
    return eKeyNotFound;
  return m_activeKeys.remove(key) ? eOk : eAlreadyInactive;
}

bool CWyCustomOsnapManagerImpl::modeIsActive(const OdString& name)
{
  const OdString key = resolve(name);
  return !key.isEmpty() && m_activeKeys.contains(key);
}

int CWyCustomOsnapManagerImpl::osnapGlyphSize() const
{
  return CWyOsnapPoint::GetOsnapSize();
}

CWyCustomOsnapMode* CWyCustomOsnapManagerImpl::getCustomOsnapMode(const OdString& name) const
{
  if (name.isEmpty())
    return nullptr;
  const OdString key = resolve(name);
  return key.isEmpty() ? nullptr : m_modes.at(key);
}

CWyCustomOsnapManager* GetWyCustomOsnapManager()
{
  return CWyCustomOsnapManagerImpl::GetInstance();
}

CWyCustomOsnapManagerImpl* GetWyCustomOsnapManagerImpl()
{
  return dynamic_cast<CWyCustomOsnapManagerImpl*>(GetWyCustomOsnapManager());
}
