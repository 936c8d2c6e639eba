// The system services of the drawing database: the object through which the
// SDK and its callers open files and read the system's code page. One object
// is installed for the process; until a host installs its own, the SDK's
// answers (root/RxSystemServices.h) serve.
#pragma once
#include "SdkExport.h"
#include "root/RxSystemServices.h"

class SDK_EXPORT OdDbSystemServices : public OdRxSystemServices
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSystemServices);

protected:
  OdDbSystemServices() = default;
};

// The installed services; never null.
SDK_EXPORT OdDbSystemServices* odSystemServices();

// In place of the SDK's initialisation (for hosts and tests): makes pServices what
// odSystemServices() answers (null: the SDK's own again) and answers the
// services it replaces. The object is not owned and must outlive its
// installation.
SDK_EXPORT OdDbSystemServices* odSdkSetSystemServices(OdDbSystemServices* pServices);
