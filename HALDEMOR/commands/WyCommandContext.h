// CWyCommandContext: the context every command of the system runs with, the
// SDK's drawing command context extended by what ties a running command to
// its document, its command token and the way it was started. The
// application implements it, one per document; the library gives the
// operations with a fixed answer.
//
// The application is built against the order of its operations (one list
// below, counted after those of OdRxObject, the SDK's first); ReservedNN keeps
// place NN of an operation only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "db/select/DbSelectionSet.h"
#include "ed/DbCommandContext.h"

class CWyCommandToken;
class CWyDocument;

// SDK(n) is place n, taken by an operation of the SDK's context classes.
#define WY_COMMAND_CONTEXT_OPERATIONS(OP, SLOT, DECADE, CENTURY, SDK)              \
  /* 1 user IO, 3 base database: the application's. */                             \
  SDK(1)                                                                           \
  OP(2, OdEdFunctionIO* funcIO() override;)                                        \
  SDK(3)                                                                           \
  /* The context keeps no data by name. */                                         \
  OP(4, void setArbitraryData(const OdString& pathName, OdRxObject* pDataObj) override;) \
  OP(5, OdRxObjectPtr arbitraryData(const OdString& pathName) const override;)     \
  /* 6 reset, 7 baseIO, 8 cloneObject: the SDK's. */                               \
  SDK(6) SDK(7) SDK(8)                                                             \
  /* The database of GetWyDocument; null without document. */                      \
  OP(9, OdDbDatabase* database() override;)                                        \
  /* The document the command runs in. */                                          \
  OP(10, virtual CWyDocument* GetWyDocument() = 0;)                                \
  SLOT(11) SLOT(12) SLOT(13) SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18)          \
  /* True when the command runs without interactive input. */                      \
  OP(19, virtual bool IsNonInteractive() const = 0;)                               \
  SLOT(20)                                                                         \
  /* True when the command must show no file dialog at all. */                     \
  OP(21, virtual bool IsDialogSuppressed() const = 0;)                             \
  SLOT(22) SLOT(23)                                                                \
  /* The token of the command being executed, or null. */                          \
  OP(24, virtual CWyCommandToken* GetCommandToken() = 0;)                          \
  SLOT(25)                                                                         \
  /* Non-zero when a non-interactive command is asked to show its dialog. */       \
  OP(26, virtual int GetDialogRequest() const = 0;)                                \
  SLOT(27)                                                                         \
  /* None: selection goes through the document. */                                 \
  OP(28, virtual OdSelectionSetPtr selectionSet() const;)

#define WY_SDK_OPERATION_DECLARATION(position)
#define WY_SDK_OPERATION_SPAN(position) WyOperationSpan{position, 1},

class HALDEMOR_EXPORT CWyCommandContext : public OdDbCommandContext
{
  OD_RX_DECLARE_MEMBERS(CWyCommandContext);

  WY_COMMAND_CONTEXT_OPERATIONS(WY_OPERATION_DECLARATION, WY_RESERVED_SLOT, WY_RESERVED_DECADE,
                                WY_RESERVED_CENTURY, WY_SDK_OPERATION_DECLARATION)

protected:
  CWyCommandContext() = default;
};

typedef OdSmartPtr<CWyCommandContext> CWyCommandContextPtr;

namespace WyOperationTables
{
inline constexpr WyOperationSpan kCWyCommandContext[] = {WY_COMMAND_CONTEXT_OPERATIONS(
  WY_OPERATION_SPAN, WY_SLOT_SPAN, WY_DECADE_SPAN, WY_CENTURY_SPAN, WY_SDK_OPERATION_SPAN)};
static_assert(WyOperationsInPlace(kCWyCommandContext, 28),
              "CWyCommandContext: an operation is not at the position written beside it");
} // namespace WyOperationTables
