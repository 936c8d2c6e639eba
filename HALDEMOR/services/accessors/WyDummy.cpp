/*
 * Gives the exported function an empty body, so calling it has no effect.
 */
#include "services/accessors/WyDummy.h"

void dummy() {}
