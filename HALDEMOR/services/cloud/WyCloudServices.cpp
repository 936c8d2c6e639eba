/*
 * Holds the pointers through which the application's commenting and storage services are reached,
 * and posts the notice that remote data changed. The accessors and the notice do not depend on
 * each other: OnRemoteDataChanged looks up the main window through the system services and leaves
 * the rest to Qt's event queue, so it returns before the window has handled the event.
 */
#include "services/cloud/WyCloudServices.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "documents/WyDocument.h"
#include "services/accessors/WyCustomEvent.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"

cloud::commenting::IWyServices::~IWyServices() = default;
cloud::commenting::IWyService::~IWyService() = default;
cloud::commenting::IWyCommentBrowser::~IWyCommentBrowser() = default;
cloud::storage::IServices::~IServices() = default;
cloud::storage::IService::~IService() = default;
cloud::storage::IBrowser::~IBrowser() = default;
CWyCloudStorageProtocolHandler::~CWyCloudStorageProtocolHandler() = default;

// The commenting browser and the offline one share a type but have separate pointers, so they are
// installed independently.
WY_DEFINE_ACCESSOR_NAMED(cloud::commenting::IWyServices, g_pCommentingServices,
                         GetCommentingServices, SetCommentingServices)
WY_DEFINE_ACCESSOR_NAMED(cloud::commenting::IWyService, g_pCommentingService, GetCommentingService,
                         SetCommentingService)
WY_DEFINE_ACCESSOR_NAMED(cloud::commenting::IWyCommentBrowser, g_pCommentingBrowser,
                         GetCommentingBrowser, SetCommentingBrowser)
WY_DEFINE_ACCESSOR_NAMED(cloud::commenting::IWyCommentBrowser, g_pOfflineCommentingBrowser,
                         GetOfflineCommentingBrowser, SetOfflineCommentingBrowser)
WY_DEFINE_ACCESSOR_NAMED(cloud::storage::IServices, g_pStorageServices, GetStorageServices,
                         SetStorageServices)
WY_DEFINE_ACCESSOR_NAMED(cloud::storage::IService, g_pZantheStorageService, GetZantheStorageService,
                         SetZantheStorageService)
WY_DEFINE_ACCESSOR_NAMED(cloud::storage::IBrowser, g_pZantheBrowser, GetZantheBrowser,
                         SetZantheBrowser)
WY_DEFINE_ACCESSOR(WyCloudStorageProtocolHandler)

void OnRemoteDataChanged()
{
  // The system services, the main frame and its window may each be null, and the chain then ends
  // in a null window. The event is created only after that test, so the early return has nothing
  // to free. ACTIVE_DOCUMENT() is evaluated at posting, not at delivery.
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pMainFrame = pServices ? pServices->GetMainFrame() : nullptr;
  QWidget* pWindow = pMainFrame ? pMainFrame->GetMainWindow() : nullptr;
  if (!pWindow)
    return;
  // Qt owns the posted event.
  QCoreApplication::postEvent(pWindow,
                              new CWyCustomEvent(CWyCustomEvent::kRemoteDataChanged,
                                                 ACTIVE_DOCUMENT()),
                              Qt::NormalEventPriority);
}
