/*
 * Defines the virtual destructor of the status-bar interface out of line.
 */
#include "services/accessors/WyStatusBar.h"

CWyStatusBar::~CWyStatusBar() = default;
