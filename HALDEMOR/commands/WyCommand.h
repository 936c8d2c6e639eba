// CWyCommand: the base of every command the application and its plug-ins
// register with the SDK's command stack. The stack calls execute; it runs the
// command's own run with the system's command context, restores the
// document's main selection set and turns the command's result into the
// SDK's exceptions. The free functions below reach a command's user IO,
// context, selection sets, active space and view from an SDK context.
#pragma once
#include "HaldemorExport.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "ed/EdCommand.h"

class CWyCommandContext;
class CWyDocument;
class CWySelectionSetImpl;
class CWyUserIO;
class CWyView;
class OdDbBlockTableRecord;
class OdDbSymbolTable;

class HALDEMOR_EXPORT CWyCommand : public OdEdCommand
{
public:
  enum Flags : OdInt32
  {
    kModeless = 0x1,
    kSavesMainSelectionSet = 0x4000000
  };

  // "*GLOBAL".
  const OdString groupName() const override;
  // Runs run with the context as a CWyCommandContext (null for any other
  // kind), restores the main selection set of the context's document on
  // every way out, and then throws for the result: -5001 OdError 4, -5003
  // OdError 5, -5002 OdEdCancel. An exception of run passes on unchanged.
  void execute(OdEdCommandContext* pCmdCtx) override;
  OdInt32 undefine(bool undefineIt) override;
  OdInt32 flags() const override;
  // The command's body; answers a result code (WyResult).
  virtual int run(CWyCommandContext* pContext) = 0;
  // Help at GetHelpId in the default help file.
  virtual void Help() const;
  // 0: no topic of its own.
  virtual int GetHelpId() const;
  // The local name.
  virtual const OdString displayName() const;

  void SetFlags(int flags);
  void AddFlags(int flags);
  void RemoveFlags(int flags);
  // For 0: the command is modal (bit 0x1 clear); else every bit is set.
  bool HasFlag(int flag) const;

  static CWyString GetBuiltInGroupName();
  // "LISP_" and the document's LISP group number; the document must be given.
  static CWyString GetLISPGroupName(const CWyDocument* pDocument);
  // The default help file itself.
  static void OpenHelp();

private:
  OdInt32 m_flags = 0;
};

typedef OdSmartPtr<CWyCommand> CWyCommandPtr;

// The context's user IO, or null for no context, no user IO or one of
// another kind; lent, not referenced.
HALDEMOR_EXPORT CWyUserIO* GetWyUserIO(OdEdCommandContext* pCmdCtx);
// Null for no context and for a context of another kind; lent.
HALDEMOR_EXPORT CWyCommandContext* GetWyCommandContext(OdEdCommandContext* pCmdCtx);
// A new selection set of the context's document with its selection flag on;
// null when the context is no CWyCommandContext or the document makes none.
HALDEMOR_EXPORT CWySelectionSetImpl* CreateWySelectionSet(OdEdCommandContext* pCmdCtx);
HALDEMOR_EXPORT CWySelectionSetImpl* CreateSelectionSet(OdEdCommandContext* pCmdCtx);
// The active space's block, open for write; the text style table, open for
// write; the active view. Null where the context, its document or drawing
// has none.
HALDEMOR_EXPORT OdSmartPtr<OdDbBlockTableRecord> GetActiveBlockTableRecord(OdEdCommandContext* pCmdCtx);
HALDEMOR_EXPORT OdSmartPtr<OdDbSymbolTable> GetActiveTextStyleTable(OdEdCommandContext* pCmdCtx);
HALDEMOR_EXPORT CWyView* GetActiveWyView(OdEdCommandContext* pCmdCtx);
// Whether the running command may show a file dialog: without a context the
// host's setting; never when the context suppresses dialogs; for a
// non-interactive command only on its dialog request; else the host's.
HALDEMOR_EXPORT bool GetEffectiveFileDia(const CWyCommandContext* pContext);
