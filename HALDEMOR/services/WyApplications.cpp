#include "services/WyApplications.h"

CWyApplications::~CWyApplications() = default;
