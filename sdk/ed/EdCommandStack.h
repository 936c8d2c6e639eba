// The SDK's command stack: commands by group, found by their global or local
// names, and run with notifications to the stack's reactors.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "ed/EdCommand.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdEdCommandContext;
class OdEdCommandStackReactor;

class SDK_EXPORT OdEdCommandStack : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdCommandStack);

public:
  // What lookupCmd compares: global names, local names, and
  // whether only the given group is searched.
  enum LookupFlags
  {
    kGlobal = 1,
    kLocal = 2,
    kOnlyGroup = 4
  };

  // Registers the command in its group, after the commands there. Throws
  // eInvalidInput for a null command or an empty global name, eDuplicateKey
  // when the group has a command of that global name.
  virtual void addCommand(OdEdCommand* pCommand);
  // The generic command of the names, flags and function, registered.
  OdEdCommandPtr addCommand(const OdString& groupName, const OdString& globalName, const OdString& localName,
                            OdInt32 flags, OdEdCommand_Impl::Function pFunction);
  // The first command of the name: with kOnlyGroup in the group
  // alone, else in the group first and then in every group in the order
  // the groups came. Null when none matches.
  virtual OdEdCommandPtr lookupCmd(const OdString& cmdName, int lookupFlags = kGlobal | kLocal,
                                   const OdString& groupName = OdString()) const;
  // Removing what is not there changes nothing.
  virtual void removeCmd(const OdString& groupName, const OdString& globalName);
  virtual void removeGroup(const OdString& groupName);

  // Runs the first defined command lookupCmd finds by any name:
  // commandWillStart, the command, then commandEnded; commandCancelled for
  // an OdEdCancel and commandFailed for any other exception, which passes
  // on. eKeyNotFound, without notifications, when there is no command.
  virtual void executeCommand(const OdString& cmdName, OdEdCommandContext* pCmdCtx);

  // Reactors are not referenced, like the editor's. The stack also
  // tells the command-stack side of every editor reactor.
  virtual void addReactor(OdEdCommandStackReactor* pReactor);
  virtual void removeReactor(OdEdCommandStackReactor* pReactor);

private:
  struct Group
  {
    OdString name;
    std::vector<OdEdCommandPtr> commands;
  };
  typedef bool (*Accepts)(const OdEdCommand& command);
  OdEdCommandPtr find(const OdString& cmdName, int lookupFlags, const OdString& groupName, Accepts accepts) const;
  // Null for a group the stack does not have.
  const Group* groupOf(const OdString& groupName) const;
  Group* groupOf(const OdString& groupName);
  // The reactors to tell now: the stack's own, then the editor's sides.
  std::vector<OdSmartPtr<OdEdCommandStackReactor>> listeners() const;

  std::vector<Group> m_groups;
  std::vector<OdEdCommandStackReactor*> m_reactors;
};

// The process-wide command stack; it lives until the image unloads.
SDK_EXPORT OdEdCommandStack* odedRegCmds();
