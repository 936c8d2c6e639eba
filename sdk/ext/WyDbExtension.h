// The SDK edition's database extension: one untyped cache pointer per
// database object (D-172).
#pragma once

class OdDbObject;

class CWyDbExtension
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
};

// The process's one extension object, null while it is switched off.
CWyDbExtension* GetWyDbExtension();
// For tests of callers that must cope without the extension: false makes
// GetWyDbExtension() null until true again; the stored pointers stay.
void odStandinSetWyDbExtensionAvailable(bool available);
