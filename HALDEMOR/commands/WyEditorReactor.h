// CWyEditorReactor: the one reactor through which the system hears the SDK's
// editor, its command stack and its LISP engine, extended by the
// application's own notifications (main frame, activation, windows,
// selection sets, grip edits, saving, opening, closing, modal states). Every
// notification is empty, so a subclass overrides only what it needs. The
// SDK's notifications come first, then the application's in a fixed order.
//
// The class joins the SDK's run-time class system through a class object of
// its own, under the application name "WYARX"; neither reactor can be made
// through its class.
#pragma once
#include <string>

#include "HaldemorExport.h"
#include "documents/WyFileData.h"
#include "ed/EdCommandStackReactor.h"
#include "ed/EdLispEngineReactor.h"
#include "ed/EditorReactor.h"
#include "root/OdTypes.h"
#include "root/RxClass.h"

class CWyDatabase;
class CWySelectionSet;
class CWyString;
class OdGeMatrix3d;
class QWidget;

class HALDEMOR_EXPORT CWyEditorReactor : public OdEditorReactor,
                         public OdEdCommandStackReactor,
                         public OdEdLispEngineReactor
{
public:
  // Kinds and states of windows; the application gives the values.
  enum WindowType : int
  {
  };
  enum WindowState : int
  {
  };

  CWyEditorReactor() = default;

  // The class object, null outside rxInit ... rxUninit.
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  // The reactor itself for its own class; otherwise the first answer of its
  // editor, command-stack and LISP-engine sides, in this order. That is how
  // the SDK finds the other sides of a reactor registered with the editor.
  OdRxObject* queryX(const OdRxClass* pClass) const override;
  static void rxInit();
  static void rxUninit();

  // 4 while no veto is allowed (bit 0x2 of the flags clear), else records
  // the veto (bit 0x1) and 0.
  [[nodiscard]] int veto();

  virtual void mainFrameCreated(QWidget* pMainFrame);
  virtual void mainFrameDestroyed(QWidget* pMainFrame);
  virtual void appActivated();
  virtual void appDeactivated();
  virtual void windowStateChanged(WindowType type, WindowState state);
  virtual void selectionSetCreated(CWySelectionSet* pSelectionSet);
  virtual void selectionSetDestroyed(CWySelectionSet* pSelectionSet);
  // A custom grip operation with its name and transform.
  virtual void gripEditCustomOp(OdRxObject* pObject, const std::string& operation,
                                const OdGeMatrix3d& transform);
  // A save begins: the file name, its type and the version written.
  virtual void beginSaveEx(CWyDatabase* pDb, const CWyString& fileName, CWyFileData::FileType type,
                           int version);
  virtual void cancelDwgOpen(const CWyString& fileName);
  virtual void closeAborted(OdDbDatabase* pDb);
  virtual void beginModalState();
  virtual void endModalState();

protected:
  // Bit 0x2: a veto is allowed at this moment; bit 0x1: a veto was cast.
  // Whoever sends a notification that may be vetoed sets and reads them.
  OdUInt8 m_vetoFlags = 0;

private:
  static OdRxClass* g_pDesc;
};

class HALDEMOR_EXPORT CWyEditorReactor_private : public CWyEditorReactor
{
public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  static void rxInit();
  static void rxUninit();

  virtual void viewChanged();

private:
  static OdRxClass* g_pDesc;
};
