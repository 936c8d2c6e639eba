/*
 * Defines only the virtual destructor; the static helpers need no object.
 */
#include "documents/WyUtils.h"

CWyUtils::~CWyUtils() = default;
