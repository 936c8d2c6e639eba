// CWyDbExtension: what this system's edition of the SDK adds to every
// database: one untyped cache pointer per database object, and the
// undo and redo controllers of a database, which the controllers' module (or
// a test) supplies through a factory.
#pragma once
#include "SdkExport.h"

class OdDbDatabase;
class OdDbObject;
class OdDbUndoController;

// Makes or finds the controllers of a database; they stay the factory's.
class SDK_EXPORT CWyUndoControllerFactory
{
public:
  virtual ~CWyUndoControllerFactory() = default;
  virtual OdDbUndoController* undoController(OdDbDatabase* pDatabase) = 0;
  virtual OdDbUndoController* redoController(OdDbDatabase* pDatabase) = 0;
};

class SDK_EXPORT CWyDbExtension
{
public:
  // Frees a cache pointer whose object goes away.
  typedef void (*CacheDeleter)(void* pCache);

  // The pointer last stored for the object, null when none (or for null).
  void* GetCachePointer(const OdDbObject* pObject) const;
  // Stores the pointer for the object; null removes it. The old pointer is
  // not freed: its owner replaced it.
  void SetCachePointer(const OdDbObject* pObject, void* pCache);
  // The function that receives each stored pointer when its object is
  // destroyed; null (the start) leaves the pointers to their owners.
  void SetCacheDeleter(CacheDeleter deleter);
  CacheDeleter cacheDeleter() const;

  // The database's controllers; null without a factory or when it has none.
  OdDbUndoController* GetWyUndoController(OdDbDatabase* pDatabase);
  OdDbUndoController* GetWyRedoController(OdDbDatabase* pDatabase);

  // In place of the module that serves the controllers (for tests):
  // installs the factory (null: none) and answers the one it replaces. The
  // factory is not owned and must outlive its installation.
  CWyUndoControllerFactory* SetUndoControllerFactory(CWyUndoControllerFactory* pFactory);

private:
  CWyUndoControllerFactory* m_pFactory = nullptr;
};

// The process's one extension object, null while it is switched off.
SDK_EXPORT CWyDbExtension* GetWyDbExtension();
// For tests of callers that must cope without the extension: false makes
// GetWyDbExtension() null until true again; the stored pointers stay.
SDK_EXPORT void odSdkSetWyDbExtensionAvailable(bool available);
