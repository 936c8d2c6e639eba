/*
 * Ties the reactor to the SDK's run-time class system and lets one object answer for three SDK
 * reactors: queryX hands out whichever base the requested class stands for. rxInit creates and
 * registers the class object that desc and isA answer, and rxUninit removes and deletes it, so
 * both are null outside that span. The notification bodies are empty, and veto works on flags that
 * the sender of a notification sets.
 */
#include "commands/WyEditorReactor.h"

#include <utility>

#include "root/RxDictionary.h"

namespace
{
const wchar_t kAppName[] = L"WYARX";
const int kClassVersion = 33;

// The class object of a reactor class: fixed names, OdRxObject as parent, no
// constructor. It lives as long as its registration, so counting references
// does nothing, and its setters change nothing.
class CWyEditorReactorClass : public OdRxClass
{
public:
  explicit CWyEditorReactorClass(const wchar_t* className) : m_name(className) {}

  void addRef() override {}
  void release() override {}
  long numRefs() const override { return 1; }

  OdRxObjectPtr create() const override { return OdRxObjectPtr(); }
  OdString appName() const override { return kAppName; }
  OdString dxfName() const override { return m_name; }
  OdString name() const override { return m_name; }
  int getClassVersion(int* pMaintVersion) const override
  {
    if (pMaintVersion)
      *pMaintVersion = 0;
    return kClassVersion;
  }
  // Because the parent is OdRxObject, this class does not count as derived from the SDK's reactor
  // classes; queryX therefore has to ask each side separately.
  OdRxClass* myParent() const override { return OdRxObject::desc(); }
  void setConstructor(OdPseudoConstructorType) override {}
  void setOverrule(OdRxObject*) override {}

private:
  OdString m_name;
};

class CWyEditorReactorPrivateClass : public CWyEditorReactorClass
{
public:
  CWyEditorReactorPrivateClass() : CWyEditorReactorClass(L"CWyEditorReactor_private") {}
};

template <class ClassObject, class... Args>
void registerClass(OdRxClass*& pDesc, Args&&... args)
{
  pDesc = new ClassObject(std::forward<Args>(args)...);
  odrxClassDictionary()->putAt(pDesc->name(), pDesc);
}

void unregisterClass(OdRxClass*& pDesc)
{
  if (!pDesc)
    return;
  // The key comes from the class object, so the entry goes first. The object's release does
  // nothing, so the dictionary frees nothing and the delete is what ends its life.
  odrxClassDictionary()->remove(pDesc->name());
  delete pDesc;
  pDesc = nullptr;
}

// The side of the reactor that the SDK class Side stands for, when pClass is
// that class or one of its bases; else what that side's own lookup answers
// (the protocol extensions of the reactor's class).
template <class Side>
OdRxObject* sideOf(const Side* pSide, const OdRxClass* pClass)
{
  if (Side::desc()->isDerivedFrom(pClass))
  {
    OdRxObject* pObject = const_cast<Side*>(pSide);
    pObject->addRef();
    return pObject;
  }
  // The qualified call skips the virtual override; a plain queryX would land in
  // CWyEditorReactor::queryX again and never end.
  return pSide->OdRxObject::queryX(pClass);
}
} // namespace

OdRxClass* CWyEditorReactor::g_pDesc = nullptr;
OdRxClass* CWyEditorReactor_private::g_pDesc = nullptr;

OdRxClass* CWyEditorReactor::desc()
{
  return g_pDesc;
}

OdRxClass* CWyEditorReactor::isA() const
{
  return g_pDesc;
}

OdRxObject* CWyEditorReactor::queryX(const OdRxClass* pClass) const
{
  if (!pClass)
    return OdEditorReactor::queryX(pClass); // asserts "pClass!=0"
  const OdRxClass* pOwnClass = isA();
  if (pOwnClass && pOwnClass->isDerivedFrom(pClass))
  {
    // OdRxObject comes in through each of the three sides, so the cast names the editor's side to
    // pick one of them.
    OdRxObject* pSelf = const_cast<OdEditorReactor*>(static_cast<const OdEditorReactor*>(this));
    pSelf->addRef();
    return pSelf;
  }
  if (OdRxObject* pSide = sideOf<OdEditorReactor>(this, pClass))
    return pSide;
  // Each side has its own address within the object, so a query for the command stack's class must
  // return that base's pointer for the caller's downcast to hold.
  if (OdRxObject* pSide = sideOf<OdEdCommandStackReactor>(this, pClass))
    return pSide;
  return sideOf<OdEdLispEngineReactor>(this, pClass);
}

void CWyEditorReactor::rxInit()
{
  registerClass<CWyEditorReactorClass>(g_pDesc, L"CWyEditorReactor");
}

void CWyEditorReactor::rxUninit()
{
  unregisterClass(g_pDesc);
}

int CWyEditorReactor::veto()
{
  // Flags 0x2 become 0x3 and the answer is 0; with flags 0 the answer is 4 and nothing is
  // recorded. A second veto answers 0 again.
  if (!(m_vetoFlags & 0x2))
    return 4;
  m_vetoFlags |= 0x1;
  return 0;
}

void CWyEditorReactor::mainFrameCreated(QWidget*) {}
void CWyEditorReactor::mainFrameDestroyed(QWidget*) {}
void CWyEditorReactor::appActivated() {}
void CWyEditorReactor::appDeactivated() {}
void CWyEditorReactor::windowStateChanged(WindowType, WindowState) {}
void CWyEditorReactor::selectionSetCreated(CWySelectionSet*) {}
void CWyEditorReactor::selectionSetDestroyed(CWySelectionSet*) {}
void CWyEditorReactor::gripEditCustomOp(OdRxObject*, const std::string&, const OdGeMatrix3d&) {}
void CWyEditorReactor::beginSaveEx(CWyDatabase*, const CWyString&, CWyFileData::FileType, int) {}
void CWyEditorReactor::cancelDwgOpen(const CWyString&) {}
void CWyEditorReactor::closeAborted(OdDbDatabase*) {}
void CWyEditorReactor::beginModalState() {}
void CWyEditorReactor::endModalState() {}

OdRxClass* CWyEditorReactor_private::desc()
{
  return g_pDesc;
}

OdRxClass* CWyEditorReactor_private::isA() const
{
  return g_pDesc;
}

void CWyEditorReactor_private::rxInit()
{
  registerClass<CWyEditorReactorPrivateClass>(g_pDesc);
}

void CWyEditorReactor_private::rxUninit()
{
  unregisterClass(g_pDesc);
}

void CWyEditorReactor_private::viewChanged() {}
