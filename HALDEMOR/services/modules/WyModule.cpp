#include "services/modules/WyModule.h"

#include "core/WyResultCodes.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "root/RxDynamicLinker.h"
#include "services/accessors/WySystemServices.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyModule, OdRxModule)

CWyModule::~CWyModule() = default;

namespace
{
// The events the list forms deliver: 3 to 13 and 16.
bool isListEvent(int event)
{
  return (event >= 3 && event <= 13) || event == 16;
}

bool isPerDocumentEvent(int event)
{
  return event >= CWyModule::kFirstPerDocumentEvent && event <= CWyModule::kLastPerDocumentEvent;
}

// No document manager counts as no open document.
CWyDocumentManager* documentManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetDocumentManager() : nullptr;
}

int firePerDocument(CWyModule& module, CWyModule::ModuleEvent event)
{
  CWyDocumentManager* pManager = documentManager();
  const OdUInt16 count = pManager ? pManager->GetDocumentCount() : 0;
  int result = WyResult::kOk;
  for (OdUInt16 index = 0; index < count; ++index)
  {
    CWyDocument* pDocument = pManager->GetDocumentAt(index);
    CWyModule::CWyEventData record(pDocument ? pDocument->GetDatabase() : nullptr, -1);
    if (module.OnModuleEvent(event, &record) != WyResult::kOk)
      result = WyResult::kFailed;
  }
  return result;
}
} // namespace

int CWyModuleEvents::Fire_Event(CWyModule::ModuleEvent event, OdSmartPtr<OdRxModule> module,
                                CWyModule::CWyEventData* data)
{
  const CWyModulePtr pModule = CWyModule::cast(module.get());
  if (pModule.isNull() || event < CWyModule::kFirstEvent || event > CWyModule::kLastEvent)
    return WyResult::kFailed;
  if (isPerDocumentEvent(event))
    return firePerDocument(*pModule, event);
  return pModule->OnModuleEvent(event, data);
}

int CWyModuleEvents::Fire_Event(CWyModule::ModuleEvent event,
                                const OdArray<OdSmartPtr<OdRxModule>>& modules,
                                CWyModule::CWyEventData* data)
{
  int result = WyResult::kOk;
  for (const OdSmartPtr<OdRxModule>& module : modules)
  {
    const CWyModulePtr pModule = CWyModule::cast(module.get());
    if (pModule.isNull())
      continue;
    if (!isListEvent(event) || pModule->OnModuleEvent(event, data) != WyResult::kOk)
      result = WyResult::kFailed;
  }
  return result;
}

int CWyModuleEvents::Fire_Event(CWyModule::ModuleEvent event, CWyModule::CWyEventData* data)
{
  OdRxDynamicLinker* pLinker = odrxDynamicLinker();
  OdArray<OdSmartPtr<OdRxModule>> modules;
  const int count = pLinker->getModuleCount();
  for (int index = 0; index < count; ++index)
    modules.append(pLinker->getModuleAt(index));
  return Fire_Event(event, modules, data);
}
