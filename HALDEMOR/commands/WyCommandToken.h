// CWyCommandToken: one token of the command line and what it resolved to: a
// LISP expression, a command (by its local or global name, in a group,
// through an alias, or declared by an add-in and loaded on demand), or a
// system variable, which runs as "_SETVARIABLE". The token keeps how it was
// written: a leading "'" marks it quoted, a leading "_" the global name. The
// command context hands out the token of the running command.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "ed/EdCommand.h"

class CWyExpressionParser;

class HALDEMOR_EXPORT CWyCommandToken
{
public:
  // Lookup modes of the SDK's command stack: the local name in the group,
  // the global name in the group, any name in any group.
  enum LookupMode
  {
    kLocalInGroup = 6,
    kGlobalInGroup = 5,
    kAnyName = 3
  };

  // Empty, no command; selection changes allowed.
  CWyCommandToken();
  // Splits and resolves the text. The parser is lent and may be null.
  CWyCommandToken(const CWyString& text, CWyExpressionParser* pParser);
  virtual ~CWyCommandToken();
  CWyCommandToken(const CWyCommandToken&);
  CWyCommandToken& operator=(const CWyCommandToken&);

  // Looks the name up again and stores what it found (null: nothing).
  OdEdCommandPtr Resolve();
  // Null while the token names no command.
  OdEdCommandPtr GetCommand() const;
  void SetCommand(OdEdCommand* pCommand);
  bool IsLISPRegisteredCommand() const;

  const CWyString& GetToken() const { return m_token; }
  const CWyString& GetCommandName() const { return m_name; }
  const CWyString& GetGroupName() const { return m_group; }
  bool IsLISP() const { return m_bLISP; }
  bool IsQuoted() const { return m_bQuoted; }
  bool IsGlobalCommand() const { return m_bGlobal; }
  bool IsSetVarCommand() const { return m_bSetVar; }
  bool IsSetVarReadOnlyCommand() const { return m_bSetVarReadOnly; }
  bool IsAlias() const { return m_bAlias; }
  bool IsWyARX() const { return m_bWyARX; }
  bool IsSelectionSetModificationAllowed() const { return m_bSelectionChangesAllowed; }
  CWyExpressionParser* GetParser() const { return m_pParser; }

  // LISP tokens: the same text without regard to case; others: the same
  // command object (two tokens without command are equal).
  bool operator==(const CWyCommandToken& other) const;

  // The command that an add-in of the application registry declares under
  // the name, after the registry loaded the add-in for the active document;
  // null when none declares it or it does not load. Only the registry's own
  // applications are loaded, by their registered identification.
  static OdEdCommandPtr LoadCommandOnDemand(CWyString name, int mode);

  // Whether a declared command name matches the name held: the same without
  // regard to case, or so after the name's leading underscores. Empty names
  // match nothing.
  struct HALDEMOR_EXPORT special_compare
  {
    explicit special_compare(const CWyString& name) : m_name(name) {}
    bool operator()(const CWyString& declared) const;
    CWyString m_name;
  };

private:
  // Takes the leading "_" and "'" off (setting global and quoted) and trims
  // blanks and line feeds at both ends.
  CWyString StripPrefixes(const CWyString& text);
  void ApplyAlias();
  OdEdCommandPtr FindCommand();
  OdEdCommandPtr FindWithoutGroup(const CWyString& upperName);
  OdEdCommandPtr SystemVariableCommand();
  void Store(const OdEdCommandPtr& pCommand);

  CWyString m_token;
  CWyString m_name;
  CWyString m_group;
  bool m_bLISP = false;
  bool m_bQuoted = false;
  bool m_bGlobal = false;
  bool m_bSetVar = false;
  bool m_bSetVarReadOnly = false;
  bool m_bAlias = false;
  bool m_bWyARX = false;
  OdEdCommandPtr m_pCommand;
  bool m_bSelectionChangesAllowed = true;
  CWyExpressionParser* m_pParser = nullptr;
};
