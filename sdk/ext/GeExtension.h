// Every function of the SDK edition's geometry extension.
#pragma once
#include "ext/GeExtAngle.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtExtents.h"
#include "ext/GeExtVector.h"
#include "ext/SislExtension.h"
#include "ext/WyGeExtension.h"
