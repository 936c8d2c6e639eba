#include "services/WySystemServices.h"

CWySystemServices::~CWySystemServices() = default;

WY_DEFINE_ACCESSOR(WySystemServices)
