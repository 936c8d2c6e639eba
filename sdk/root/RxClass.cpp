#include "root/RxClass.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "root/OdAssert.h"
#include "root/RxDictionary.h"
#include "root/RxObjectMap.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxClass, OdRxObject)

struct OdRxClass::Data
{
  OdString name;
  OdString dxfName;
  OdString appName;
  OdRxClass* pParent = nullptr;
  OdPseudoConstructorType pConstr = nullptr;
  AppNameChangeFuncPtr pAppNameFunc = nullptr;
  int dwgVer = 0;
  int maintVer = 0;
  int proxyFlags = 0;
  OdUInt32 customFlags = 0;
  OdRxObject* pOverrule = nullptr;
  RxObjectMap<const OdRxClass*> extensions;
};

namespace
{
// The SDK's assertion text for a class in the wrong registration state, then
// the matching error.
[[noreturn]] void refuseClass(const OdString& name, const char* state, OdResult code)
{
  const QByteArray text = QByteArray("Class [\"\"") + QString::fromWCharArray(name.c_str()).toUtf8() +
                          "\"\"] " + state;
  OdAssert(text.constData(), __FILE__, __LINE__);
  throw OdError(code);
}

const char kAlreadyInitialized[] = "is already initialized.";
const char kNotInitializedYet[] = "is not initialized yet.";
} // namespace

OdRxClass::OdRxClass() : m_pData(new Data) {}

OdRxClass::~OdRxClass() = default;

OdRxObjectPtr OdRxClass::addX(const OdRxClass* pProtocolClass, OdRxObject* pProtocolObject)
{
  return m_pData->extensions.put(pProtocolClass, pProtocolObject);
}

OdRxObjectPtr OdRxClass::getX(const OdRxClass* pProtocolClass) const
{
  return m_pData->extensions.get(pProtocolClass);
}

OdRxObjectPtr OdRxClass::delX(const OdRxClass* pProtocolClass)
{
  return m_pData->extensions.remove(pProtocolClass);
}

OdRxObjectPtr OdRxClass::create() const
{
  const OdPseudoConstructorType pConstr = constructor();
  return pConstr ? pConstr() : OdRxObjectPtr();
}

OdString OdRxClass::appName() const
{
  return m_pData->appName;
}

AppNameChangeFuncPtr OdRxClass::appNameCallbackPtr() const
{
  return m_pData->pAppNameFunc;
}

OdString OdRxClass::dxfName() const
{
  return m_pData->dxfName;
}

OdString OdRxClass::name() const
{
  return m_pData->name;
}

int OdRxClass::getClassVersion(int* pMaintVersion) const
{
  if (pMaintVersion)
    *pMaintVersion = m_pData->maintVer;
  return m_pData->dwgVer;
}

int OdRxClass::proxyFlags() const
{
  return m_pData->proxyFlags;
}

bool OdRxClass::isDerivedFrom(const OdRxClass* pClass) const
{
  if (pClass == this)
    return true;
  const OdRxClass* pParent = myParent();
  return pParent && pParent->isDerivedFrom(pClass);
}

OdRxClass* OdRxClass::myParent() const
{
  return m_pData->pParent;
}

OdRxModule* OdRxClass::module() const
{
  return nullptr;
}

OdPseudoConstructorType OdRxClass::constructor() const
{
  return m_pData->pConstr;
}

void OdRxClass::setConstructor(OdPseudoConstructorType pConstr)
{
  m_pData->pConstr = pConstr;
}

OdUInt32 OdRxClass::customFlags() const
{
  return m_pData->customFlags;
}

OdRxObject* OdRxClass::getOverrule() const
{
  return m_pData->pOverrule;
}

void OdRxClass::setOverrule(OdRxObject* pOverrule)
{
  m_pData->pOverrule = pOverrule;
}

OdRxClass* newOdRxClass(const OdString& name, OdRxClass* pParent, OdPseudoConstructorType pConstr,
                        int dwgVer, int maintVer, int proxyFlags, const OdString& dxfName,
                        const OdString& appName, AppNameChangeFuncPtr pAppNameFunc, int customFlags)
{
  const OdRxDictionaryPtr pDictionary = odrxClassDictionary();
  if (!pDictionary->getAt(name).isNull())
    refuseClass(name, kAlreadyInitialized, eAlreadyInitialized);

  const OdRxClassPtr pClass = OdRxObjectImpl<OdRxClass>::createObject();
  OdRxClass::Data& data = *pClass->m_pData;
  data.name = name;
  data.dxfName = dxfName;
  data.appName = appName;
  data.pParent = pParent;
  data.pConstr = pConstr;
  data.pAppNameFunc = pAppNameFunc;
  data.dwgVer = dwgVer;
  data.maintVer = maintVer;
  data.proxyFlags = proxyFlags;
  data.customFlags = static_cast<OdUInt32>(customFlags);
  pDictionary->putAt(name, pClass);
  return pClass.get();
}

void deleteOdRxClass(OdRxClass* pClass)
{
  if (!pClass)
    return;
  const OdRxDictionaryPtr pDictionary = odrxClassDictionary();
  const OdString name = pClass->name();
  if (pDictionary->getAt(name).get() == pClass)
    pDictionary->remove(name);
}

void odrxInitClassSlot(OdRxClass*& pSlot, const OdChar* name, OdRxClass* pParent,
                       OdPseudoConstructorType pConstr, AppNameChangeFuncPtr pAppNameFunc)
{
  if (pSlot)
    refuseClass(name, kAlreadyInitialized, eAlreadyInitialized);
  pSlot = newOdRxClass(name, pParent, pConstr, 0, 0, 0, OdString::kEmpty, OdString::kEmpty,
                       pAppNameFunc);
}

void odrxUninitClassSlot(OdRxClass*& pSlot, const OdChar* name)
{
  if (!pSlot)
    refuseClass(name, kNotInitializedYet, eNotInitializedYet);
  deleteOdRxClass(pSlot);
  pSlot = nullptr;
}
