// An exported function that does nothing, kept for the application's build.
#pragma once
#include "HaldemorExport.h"

HALDEMOR_EXPORT void dummy();
