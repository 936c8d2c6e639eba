// A command of the SDK's command stack: a global (language-independent) and a
// local name within a group, a body run with a command context, and flags.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/OdTypes.h"
#include "root/RxObject.h"

class OdEdCommandContext;
class OdRxModule;

class SDK_EXPORT OdEdCommand : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdCommand);

public:
  // Flag bits; of them the stack reads only kUndefined.
  enum Flags
  {
    kTransparent = 0x1,
    kUndefined = 0x200,
    kLisp = 0x800,
    kHidden = 0x10000000
  };

  // Callers reach these by slot, so their order is fixed.
  virtual const OdString groupName() const = 0;
  virtual const OdString globalName() const = 0;
  // The global name unless a command has a name of its own language.
  virtual const OdString localName() const;
  virtual void execute(OdEdCommandContext* pCmdCtx) = 0;
  // Null: a command of no module.
  virtual OdRxModule* module() const;
  // Switches kUndefined on (true) or off and answers the new flags.
  virtual OdInt32 undefine(bool undefineIt);
  virtual OdInt32 flags() const;
};

typedef OdSmartPtr<OdEdCommand> OdEdCommandPtr;

// The generic command: names, flags and a plain function as its body.
class SDK_EXPORT OdEdCommand_Impl : public OdEdCommand
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdCommand_Impl);

public:
  typedef void (*Function)(OdEdCommandContext* pCmdCtx);

  // An empty local name stands for the global one.
  static OdSmartPtr<OdEdCommand_Impl> createObject(const OdString& groupName, const OdString& globalName,
                                                   const OdString& localName, OdInt32 flags,
                                                   Function pFunction);

  const OdString groupName() const override { return m_groupName; }
  const OdString globalName() const override { return m_globalName; }
  const OdString localName() const override;
  void execute(OdEdCommandContext* pCmdCtx) override;
  OdInt32 undefine(bool undefineIt) override;
  OdInt32 flags() const override { return m_flags; }

protected:
  OdEdCommand_Impl() = default;

private:
  OdString m_groupName;
  OdString m_globalName;
  OdString m_localName;
  OdInt32 m_flags = 0;
  Function m_pFunction = nullptr;
};
