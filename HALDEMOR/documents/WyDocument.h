// CWyDocument: one open drawing of the application (its database, window,
// views, command context and input handling), implemented by the
// application. A document is an SDK run-time object, so it can be passed
// wherever an OdRxObject context is expected.
//
// The application is built against this order of operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "root/RxObject.h"
#include "core/WyReservedSlots.h"

class CWyAPI;
class CWyCommandContext;
class CWyDatabase;
class CWyInputPointManager;
class CWySelectionSet;
class CWyUserIO;
class CWyVectorizeDevice;
class CWyView;
class QWidget;

class CWyDocument : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocument);

  void addRef() override = 0;
  void release() override = 0;

  // Null when the document has no graphics device.
  virtual CWyVectorizeDevice* GetDevice() = 0;
  // May be null.
  virtual CWyDatabase* GetDatabase() = 0;
  // The database whose command echo decides whether command output is shown.
  virtual CWyDatabase* GetCommandDatabase() = 0;
  virtual CWyAPI* GetAPI() = 0;
  virtual CWyUserIO* GetUserIO() = 0;
  virtual CWyView* GetActiveView() = 0;
  virtual CWySelectionSet* GetMainSelectionSet() = 0;
  // The current view or viewport object, from which the user coordinate
  // system is read; null when the document has none.
  virtual OdRxObject* GetCurrentViewObject() = 0;
  virtual CWySelectionSet* CreateSelectionSet(int arg1, int arg2) = 0;
  virtual CWyInputPointManager* GetInputPointManager() = 0;
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
  // The widget of the document's window; may be null.
  virtual QWidget* GetWidget() = 0;
  WY_RESERVED_SLOT(15)
  WY_RESERVED_SLOT(16)
  WY_RESERVED_SLOT(17)
  WY_RESERVED_SLOT(18)
  WY_RESERVED_SLOT(19)
  virtual CWyCommandContext* GetCommandContext() = 0;
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
  WY_RESERVED_SLOT(23)
  WY_RESERVED_SLOT(24)
  WY_RESERVED_SLOT(25)
  WY_RESERVED_SLOT(26)
  WY_RESERVED_SLOT(27)
  WY_RESERVED_SLOT(28)
  WY_RESERVED_SLOT(29)
  WY_RESERVED_SLOT(30)
  // A state of the document that off-screen draw parameters record.
  virtual bool GetDrawInfoFlag() = 0;
  WY_RESERVED_SLOT(32)
};

typedef OdSmartPtr<CWyDocument> CWyDocumentPtr;

// The document the user works in: the active document of the system
// services' document manager; null without services, manager or active
// document. Nothing is cached, so it follows the application at once.
CWyDocument* ACTIVE_DOCUMENT();
// The add-in programming interface of the active document: the system
// services' GetAPI with the active document, or with null when there is
// none; null without system services.
CWyAPI* WYAPI();
