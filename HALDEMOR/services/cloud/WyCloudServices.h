// The meeting points of cloud commenting and storage: the application and its
// plug-ins implement the services and install them here. The library calls
// none of their operations; it holds the pointers and owns nothing.
#pragma once
#include "HaldemorExport.h"
#include "services/accessors/WyAccessor.h"

namespace cloud
{
namespace commenting
{
class HALDEMOR_EXPORT IWyServices
{
public:
  virtual ~IWyServices();
};

class HALDEMOR_EXPORT IWyService
{
public:
  virtual ~IWyService();
};

class HALDEMOR_EXPORT IWyCommentBrowser
{
public:
  virtual ~IWyCommentBrowser();
};
} // namespace commenting

namespace storage
{
class HALDEMOR_EXPORT IServices
{
public:
  virtual ~IServices();
};

class HALDEMOR_EXPORT IService
{
public:
  virtual ~IService();
};

class HALDEMOR_EXPORT IBrowser
{
public:
  virtual ~IBrowser();
};
} // namespace storage
} // namespace cloud

class HALDEMOR_EXPORT CWyCloudStorageProtocolHandler
{
public:
  virtual ~CWyCloudStorageProtocolHandler();
};

WY_DECLARE_ACCESSOR_NAMED(cloud::commenting::IWyServices, g_pCommentingServices,
                          GetCommentingServices, SetCommentingServices);
WY_DECLARE_ACCESSOR_NAMED(cloud::commenting::IWyService, g_pCommentingService, GetCommentingService,
                          SetCommentingService);
WY_DECLARE_ACCESSOR_NAMED(cloud::commenting::IWyCommentBrowser, g_pCommentingBrowser,
                          GetCommentingBrowser, SetCommentingBrowser);
// A second browser, for work offline.
WY_DECLARE_ACCESSOR_NAMED(cloud::commenting::IWyCommentBrowser, g_pOfflineCommentingBrowser,
                          GetOfflineCommentingBrowser, SetOfflineCommentingBrowser);
WY_DECLARE_ACCESSOR_NAMED(cloud::storage::IServices, g_pStorageServices, GetStorageServices,
                          SetStorageServices);
WY_DECLARE_ACCESSOR_NAMED(cloud::storage::IService, g_pZantheStorageService, GetZantheStorageService,
                          SetZantheStorageService);
WY_DECLARE_ACCESSOR_NAMED(cloud::storage::IBrowser, g_pZantheBrowser, GetZantheBrowser,
                          SetZantheBrowser);
WY_DECLARE_ACCESSOR(WyCloudStorageProtocolHandler);

// Tells the main window, by a posted CWyCustomEvent of type 1306 naming the
// active document, that remote commenting data changed. Without a main
// window nothing is posted.
HALDEMOR_EXPORT void OnRemoteDataChanged();
