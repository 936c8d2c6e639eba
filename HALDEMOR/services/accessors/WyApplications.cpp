#include "services/accessors/WyApplications.h"

CWyApplications::~CWyApplications() = default;
