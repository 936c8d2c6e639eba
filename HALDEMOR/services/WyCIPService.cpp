#include "services/WyCIPService.h"

CWyCIPService::~CWyCIPService() = default;
