#include "services/WyIO.h"

CWyIO::~CWyIO() = default;
