#include "services/WyStatusBar.h"

CWyStatusBar::~CWyStatusBar() = default;
