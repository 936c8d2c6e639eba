#include "services/WyDummy.h"

void dummy() {}
