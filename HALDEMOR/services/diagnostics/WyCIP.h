// CWyCIP: the application's usage-data service, installed with SetWyCIP.
// The library registers its recorders with it and hands records to the event
// sink of the current session; everything else is the application's.
//
// The application is built against this order of operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class CWyCIPRecorder;
class CWyString;

// One usage-data record in the making: values are stored one by one, then
// the record is completed.
class HALDEMOR_EXPORT CWyCIPEventSink
{
public:
  virtual void StoreValue(const CWyString& category, const CWyString& name, int index,
                          const CWyString& value) = 0;
  virtual void CompleteRecord() = 0;

protected:
  ~CWyCIPEventSink() = default;
};

class HALDEMOR_EXPORT CWyCIP
{
public:
  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  // Takes the recorder into the application's list; it stays the library's.
  virtual void AddRecorder(CWyCIPRecorder* pRecorder) = 0;
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  // Null while no session records.
  virtual CWyCIPEventSink* GetEventSink() = 0;
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  virtual void EndSession(int, const char*) {}

protected:
  ~CWyCIP() = default;
};

WY_DECLARE_ACCESSOR(WyCIP);
