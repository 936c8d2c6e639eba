/*
 * Defines the virtual destructor of the recently-erased interface out of line.
 */
#include "services/accessors/WyRecentlyErased.h"

CWyRecentlyErased::~CWyRecentlyErased() = default;
