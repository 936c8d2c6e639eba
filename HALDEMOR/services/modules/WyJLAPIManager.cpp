#include "services/modules/WyJLAPIManager.h"

WY_DEFINE_ACCESSOR(WyJLAPIManager)

CWyJLAPIManager::~CWyJLAPIManager() = default;
