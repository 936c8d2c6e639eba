#include "root/RxDictionary.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdRxDictionary, OdRxObject)

OdRxDictionaryPtr odrxClassDictionary()
{
  static OdRxDictionary* const s_pDictionary = new OdRxObjectImpl<OdRxDictionary>();
  return s_pDictionary;
}

OdRxDictionaryPtr odrxSysRegistry()
{
  static OdRxDictionary* const s_pRegistry = new OdRxObjectImpl<OdRxDictionary>();
  return s_pRegistry;
}
