#include "services/WyRecentlyErased.h"

CWyRecentlyErased::~CWyRecentlyErased() = default;
