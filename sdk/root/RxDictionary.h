// A thread-safe map from names to SDK objects; the class dictionary is one.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"
#include "root/RxObjectMap.h"

class SDK_EXPORT OdRxDictionary : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxDictionary);

public:
  // Null when the key is absent.
  OdRxObjectPtr getAt(const OdString& key) const { return m_entries.get(key); }
  // Each answers the entry it replaces or removes (null when there was none).
  OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject) { return m_entries.put(key, pObject); }
  OdRxObjectPtr remove(const OdString& key) { return m_entries.remove(key); }

private:
  RxObjectMap<OdString> m_entries;
};

typedef OdSmartPtr<OdRxDictionary> OdRxDictionaryPtr;

// The run-time classes by name. It is never destroyed, so classes stay valid
// for static objects that still ask for them while the process exits.
SDK_EXPORT OdRxDictionaryPtr odrxClassDictionary();

// The SDK's system registry: services by name ("ODDB_SYSVARDICT", the
// drawing's header variables). Never destroyed, like the class dictionary.
SDK_EXPORT OdRxDictionaryPtr odrxSysRegistry();
