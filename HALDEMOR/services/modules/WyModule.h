// CWyModule: a run-time module of the application or a plug-in that hears
// about application-wide happenings. The host raises them through
// CWyModuleEvents; the library itself raises none.
#pragma once
#include "HaldemorExport.h"
#include "root/OdArray.h"
#include "root/RxModule.h"

class CWyDatabase;

class HALDEMOR_EXPORT CWyModule : public OdRxModule
{
  OD_RX_DECLARE_MEMBERS(CWyModule);

  // 1 to 16; the host gives them their meaning. 3 and 4 concern each open
  // document in turn when sent to a single module.
  enum ModuleEvent
  {
    kFirstEvent = 1,
    kFirstPerDocumentEvent = 3,
    kLastPerDocumentEvent = 4,
    kLastEvent = 16
  };

  // Handed to the handler; the caller owns it.
  struct CWyEventData
  {
    CWyEventData(CWyDatabase* database, int param) : m_pDatabase(database), m_nParam(param) {}

    // The drawing the event concerns; may be null.
    CWyDatabase* m_pDatabase;
    // The event's own; -1 in the records made per open document.
    int m_nParam;
  };

  ~CWyModule() override;

  // 5100 when the event was handled; anything else is a failure.
  [[nodiscard]] virtual int OnModuleEvent(ModuleEvent event, CWyEventData* data) = 0;
};

typedef OdSmartPtr<CWyModule> CWyModulePtr;

class HALDEMOR_EXPORT CWyModuleEvents
{
public:
  // Each answers 5100 or -5001. A handler's exception passes to the caller
  // once the module's reference is given back.

  // To one module: -5001 for a missing module, one that is no CWyModule or
  // an event outside 1..16. Events 3 and 4 go once to each open document
  // with a record {its database, -1}; the caller's record is not used.
  [[nodiscard]] static int Fire_Event(CWyModule::ModuleEvent event, OdSmartPtr<OdRxModule> module,
                                      CWyModule::CWyEventData* data);
  // To each module of the list in order, skipping empty entries and those
  // that are no CWyModule. Only events 3 to 13 and 16 are delivered (3 and 4
  // with the caller's record); any other makes the result -5001.
  [[nodiscard]] static int Fire_Event(CWyModule::ModuleEvent event,
                                      const OdArray<OdSmartPtr<OdRxModule>>& modules,
                                      CWyModule::CWyEventData* data);
  // As the list form, to the modules the dynamic linker has loaded now.
  [[nodiscard]] static int Fire_Event(CWyModule::ModuleEvent event, CWyModule::CWyEventData* data);
};
