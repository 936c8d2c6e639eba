// CWyModuleDynBlocks: the SDK's dynamic-blocks module "TD_DynBlocks", loaded
// on first use, and its 64 factories of wrapper objects. The database
// utilities reach dynamic blocks through it.
#pragma once
#include "HaldemorExport.h"
#include "db/dynblocks/DbDynBlocksModule.h"

#define WY_DYNBLOCKS_DECLARE_FACTORY(Position, Wrapper) OdSmartPtr<Od##Wrapper> Wrapper();
#define WY_DYNBLOCKS_DECLARE_FACTORY1(Position, Wrapper, Argument)                 \
  OdSmartPtr<Od##Wrapper> Wrapper(Argument argument);

class HALDEMOR_EXPORT CWyModuleDynBlocks
{
public:
  // The process-wide object; the first call loads the module. Safe to call
  // from several threads at once.
  static CWyModuleDynBlocks* instance();

  // Each forwards to the module's factory of the same position and answers
  // its wrapper, or an empty pointer when the module could not be loaded.
  // The table-record forms throw OdError_NotThatKindOfClass for an answer of
  // another kind.
  OD_DYNBLOCKS_FACTORIES(WY_DYNBLOCKS_DECLARE_FACTORY, WY_DYNBLOCKS_DECLARE_FACTORY1,
                         WY_DYNBLOCKS_DECLARE_FACTORY, WY_DYNBLOCKS_DECLARE_FACTORY1)

protected:
  // Loads "TD_DynBlocks" now; instance() makes the one object the library
  // uses.
  CWyModuleDynBlocks();

private:
  // Holds a reference, so that the module cannot be unloaded under it.
  OdDbDynBlocksModulePtr m_pModule;
};
