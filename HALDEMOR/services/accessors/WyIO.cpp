/*
 * Defines the defaulted destructor of CWyIO out of line, in this one place.
 */
#include "services/accessors/WyIO.h"

CWyIO::~CWyIO() = default;
