// The angles and the tolerance the geometry tests share. A test that needs
// another tolerance names its own (kLooseTol, kExact) or passes the value.
#pragma once
#include "ge/GeTol.h"

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// The tolerance the tests give the library's geometry calls: 1e-10 for
// points and vectors alike.
inline constexpr OdGeTol kTol(1e-10, 1e-10);
