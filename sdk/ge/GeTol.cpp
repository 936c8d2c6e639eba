/*
 * Defines the shared default tolerance, constant-initialised through a constexpr constructor and
 * so ready before dynamic initialisers run.
 */
#include "ge/GeTol.h"

OdGeTol OdGeContext::gTol(1e-10, 1e-10);
