#include "services/WyJLAPIManager.h"

WY_DEFINE_ACCESSOR(WyJLAPIManager)

CWyJLAPIManager::~CWyJLAPIManager() = default;
