// CWyDocument: one open drawing of the application (its database, window,
// views, command context and input handling), implemented by the
// application. A document is an SDK run-time object, so it can be passed
// wherever an OdRxObject context is expected.
//
// The application is built against the order of its operations (one list
// below); ReservedNN keeps place NN of an operation only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "root/RxObject.h"
#include "core/WyOperationTable.h"

class CWyAPI;
class CWyCommandContext;
class CWyDatabase;
class CWyInputPointManager;
class CWySelectionSet;
class CWyUserIO;
class CWyVectorizeDevice;
class CWyView;
class QWidget;

// Its own operations, after those of OdRxObject.
#define WY_DOCUMENT_OPERATIONS(OP, SLOT, DECADE, CENTURY)                          \
  /* Null when the document has no graphics device. */                             \
  OP(1, virtual CWyVectorizeDevice* GetDevice() = 0;)                              \
  /* May be null. */                                                               \
  OP(2, virtual CWyDatabase* GetDatabase() = 0;)                                   \
  /* The database whose command echo decides whether command output is shown. */  \
  OP(3, virtual CWyDatabase* GetCommandDatabase() = 0;)                            \
  OP(4, virtual CWyAPI* GetAPI() = 0;)                                             \
  OP(5, virtual CWyUserIO* GetUserIO() = 0;)                                       \
  OP(6, virtual CWyView* GetActiveView() = 0;)                                     \
  OP(7, virtual CWySelectionSet* GetMainSelectionSet() = 0;)                       \
  /* The current view or viewport object, from which the user coordinate */        \
  /* system is read; null when the document has none. */                           \
  OP(8, virtual OdRxObject* GetCurrentViewObject() = 0;)                           \
  OP(9, virtual CWySelectionSet* CreateSelectionSet(int arg1, int arg2) = 0;)      \
  OP(10, virtual CWyInputPointManager* GetInputPointManager() = 0;)                \
  /* The number of the document's LISP command group. */                           \
  OP(11, virtual OdUInt16 GetDocumentLispGroupNumber() const = 0;)                 \
  SLOT(12)                                                                         \
  SLOT(13)                                                                         \
  /* The widget of the document's window; may be null. */                          \
  OP(14, virtual QWidget* GetWidget() = 0;)                                        \
  SLOT(15)                                                                         \
  SLOT(16)                                                                         \
  SLOT(17)                                                                         \
  SLOT(18)                                                                         \
  SLOT(19)                                                                         \
  OP(20, virtual CWyCommandContext* GetCommandContext() = 0;)                      \
  SLOT(21)                                                                         \
  SLOT(22)                                                                         \
  SLOT(23)                                                                         \
  SLOT(24)                                                                         \
  SLOT(25)                                                                         \
  SLOT(26)                                                                         \
  SLOT(27)                                                                         \
  SLOT(28)                                                                         \
  SLOT(29)                                                                         \
  SLOT(30)                                                                         \
  /* A state of the document that off-screen draw parameters record. */            \
  OP(31, virtual bool GetDrawInfoFlag() = 0;)                                      \
  SLOT(32)

class HALDEMOR_EXPORT CWyDocument : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDocument);

  void addRef() override = 0;
  void release() override = 0;

  WY_DECLARE_OPERATIONS(WY_DOCUMENT_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyDocument, WY_DOCUMENT_OPERATIONS, 32)

typedef OdSmartPtr<CWyDocument> CWyDocumentPtr;

// The document the user works in: the active document of the system
// services' document manager; null without services, manager or active
// document. Nothing is cached, so it follows the application at once.
HALDEMOR_EXPORT CWyDocument* ACTIVE_DOCUMENT();
// The add-in programming interface of the active document: the system
// services' GetAPI with the active document, or with null when there is
// none; null without system services.
HALDEMOR_EXPORT CWyAPI* WYAPI();
