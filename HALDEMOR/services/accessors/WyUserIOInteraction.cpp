#include "services/accessors/WyUserIOInteraction.h"

// Out of line, so that the class's type information lives in the library.
CWyUserIOInteraction::~CWyUserIOInteraction() = default;
