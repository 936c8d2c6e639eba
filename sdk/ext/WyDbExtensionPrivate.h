// The database extension whether or not it is switched off. Internal to the
// stand-in: objects reach it when they go.
#pragma once
#include "ext/WyDbExtension.h"

CWyDbExtension& odWyDbExtensionInstance();
