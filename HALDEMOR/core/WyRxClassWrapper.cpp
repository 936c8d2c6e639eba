#include "core/WyRxClassWrapper.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyRxClassWrapper, OdRxClass)

namespace
{
// The version a wrapper without a class reports.
const int kNoClassVersion = 32766;
} // namespace

CWyRxClassWrapper::CWyRxClassWrapper() = default;

CWyRxClassWrapper::CWyRxClassWrapper(OdRxClass* pClass) : m_pClass(pClass) {}

void CWyRxClassWrapper::setClass(OdRxClass* pClass)
{
  m_pClass = pClass;
}

OdRxObjectPtr CWyRxClassWrapper::addX(const OdRxClass* pProtocolClass, OdRxObject* pProtocolObject)
{
  return m_pClass ? m_pClass->addX(pProtocolClass, pProtocolObject) : OdRxObjectPtr();
}

OdRxObjectPtr CWyRxClassWrapper::getX(const OdRxClass* pProtocolClass) const
{
  return m_pClass ? m_pClass->getX(pProtocolClass) : OdRxObjectPtr();
}

OdRxObjectPtr CWyRxClassWrapper::delX(const OdRxClass* pProtocolClass)
{
  return m_pClass ? m_pClass->delX(pProtocolClass) : OdRxObjectPtr();
}

OdRxObjectPtr CWyRxClassWrapper::create() const
{
  return m_pClass ? m_pClass->create() : OdRxObjectPtr();
}

OdString CWyRxClassWrapper::appName() const
{
  return m_pClass ? m_pClass->appName() : OdString();
}

OdString CWyRxClassWrapper::dxfName() const
{
  return m_pClass ? m_pClass->dxfName() : OdString();
}

OdString CWyRxClassWrapper::name() const
{
  return m_pClass ? m_pClass->name() : OdString();
}

int CWyRxClassWrapper::getClassVersion(int* pMaintVersion) const
{
  return m_pClass ? m_pClass->getClassVersion(pMaintVersion) : kNoClassVersion;
}

int CWyRxClassWrapper::proxyFlags() const
{
  return m_pClass ? m_pClass->proxyFlags() : 0;
}

bool CWyRxClassWrapper::isDerivedFrom(const OdRxClass* pClass) const
{
  return m_pClass && m_pClass->isDerivedFrom(pClass);
}

OdRxClass* CWyRxClassWrapper::myParent() const
{
  return m_pClass ? m_pClass->myParent() : nullptr;
}

OdRxModule* CWyRxClassWrapper::module() const
{
  return m_pClass ? m_pClass->module() : nullptr;
}

OdPseudoConstructorType CWyRxClassWrapper::constructor() const
{
  return m_pClass ? m_pClass->constructor() : nullptr;
}

void CWyRxClassWrapper::setConstructor(OdPseudoConstructorType pConstr)
{
  if (m_pClass)
    m_pClass->setConstructor(pConstr);
}

OdUInt32 CWyRxClassWrapper::customFlags() const
{
  return m_pClass ? m_pClass->customFlags() : 0;
}

CWyRxClassOverride::CWyRxClassOverride(const CWyString& name, OdRxClass* pWrapped)
  : CWyRxClassWrapper(pWrapped), m_name(name)
{
}

void CWyRxClassOverride::setName(const CWyString& name)
{
  m_name = name;
}

OdString CWyRxClassOverride::name() const
{
  return m_name;
}

OdRxClass* CWyRxClassOverride::myParent() const
{
  return wrappedClass();
}
