// Run-time classes that stand for another SDK run-time class:
// CWyRxClassWrapper forwards every class operation to the wrapped class, and
// CWyRxClassOverride presents the wrapped class under a name of its own, as a
// class derived from it.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyRxClassWrapper : public OdRxClass
{
  OD_RX_DECLARE_MEMBERS(CWyRxClassWrapper);

  // Without a wrapped class the operations answer null, empty texts, false or
  // 0, and the class version 32766.
  CWyRxClassWrapper();
  explicit CWyRxClassWrapper(OdRxClass* pClass);

  void setClass(OdRxClass* pClass);

  OdRxObjectPtr addX(const OdRxClass* pProtocolClass, OdRxObject* pProtocolObject) override;
  OdRxObjectPtr getX(const OdRxClass* pProtocolClass) const override;
  OdRxObjectPtr delX(const OdRxClass* pProtocolClass) override;
  OdRxObjectPtr create() const override;
  OdString appName() const override;
  OdString dxfName() const override;
  OdString name() const override;
  int getClassVersion(int* pMaintVersion = nullptr) const override;
  int proxyFlags() const override;
  bool isDerivedFrom(const OdRxClass* pClass) const override;
  OdRxClass* myParent() const override;
  OdRxModule* module() const override;
  OdPseudoConstructorType constructor() const override;
  void setConstructor(OdPseudoConstructorType pConstr) override;
  OdUInt32 customFlags() const override;

protected:
  OdRxClass* wrappedClass() const { return m_pClass; }

private:
  OdRxClass* m_pClass = nullptr;
};

class HALDEMOR_EXPORT CWyRxClassOverride : public CWyRxClassWrapper
{
public:
  CWyRxClassOverride() = default;
  CWyRxClassOverride(const CWyString& name, OdRxClass* pWrapped);

  void setName(const CWyString& name);

  // The own name, and the wrapped class as parent.
  OdString name() const override;
  OdRxClass* myParent() const override;

private:
  CWyString m_name;
};
