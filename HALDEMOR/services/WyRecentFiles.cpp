#include "services/WyRecentFiles.h"

CWyRecentFiles::~CWyRecentFiles() = default;
