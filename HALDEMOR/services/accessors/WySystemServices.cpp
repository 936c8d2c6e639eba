/*
 * Defines the destructor of the system services and the accessor pair that installs and fetches
 * them.
 */
#include "services/accessors/WySystemServices.h"

CWySystemServices::~CWySystemServices() = default;

WY_DEFINE_ACCESSOR(WySystemServices)
