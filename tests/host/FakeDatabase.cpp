#include "FakeDatabase.h"

#include "FakeHost.h"

OdSmartPtr<CWyFakeDatabase> CWyFakeDatabase::create()
{
  CWyFakeHost::RegisterClasses();
  return OdRxObjectImpl<CWyFakeDatabase>::createObject();
}
