// The dynamic linker: modules by name. The SDK keeps a registry of
// in-process module factories instead of loading code from files.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxModule.h"

// Makes a new module object, holding one reference for the caller.
typedef OdRxModulePtr (*OdRxModuleFactory)();

// Callers reach these virtuals by slot, so their order is fixed.
class SDK_EXPORT OdRxDynamicLinker : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxDynamicLinker);

public:
  // The module of that name, loaded on first request and the same object on
  // every later one; empty when there is no such module. The SDK never
  // reports a failure, silent or not.
  virtual OdRxModulePtr loadModule(const OdString& moduleName, bool silent = true) = 0;
  // Lets go of a loaded module that nobody else holds any more; false when
  // it is not loaded or still referenced (it then stays loaded).
  virtual bool unloadModule(const OdString& moduleName) = 0;
  // The module if it is loaded, else empty; loads nothing.
  virtual OdRxModulePtr getModule(const OdString& moduleName) = 0;
  // The load of application modules; the SDK treats them as any other.
  virtual OdRxModulePtr loadApp(const OdString& appName, bool silent = true) = 0;
  // The loaded modules, in the order they were loaded; an index outside
  // [0, getModuleCount()) gives an empty pointer.
  virtual int getModuleCount() const = 0;
  virtual OdRxModulePtr getModuleAt(int index) const = 0;
};

typedef OdSmartPtr<OdRxDynamicLinker> OdRxDynamicLinkerPtr;

// The process-wide linker; it lives until the image unloads.
SDK_EXPORT OdRxDynamicLinker* odrxDynamicLinker();

// Registers (or, with null, removes) the factory of a module.
// A loaded module stays as it is; the factory makes the module's next life.
SDK_EXPORT void odrxRegisterModuleFactory(const OdString& moduleName, OdRxModuleFactory factory);

// For tests: an unavailable module cannot be loaded, and a
// loaded one is let go of at once (its holders keep their references). It is
// made anew once it is available again.
SDK_EXPORT void odSdkSetModuleAvailable(const OdString& moduleName, bool available);

// For tests: how many loads of the module have succeeded so far.
SDK_EXPORT int odSdkModuleLoadCount(const OdString& moduleName);
