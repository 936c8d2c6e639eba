#include "documents/WyFileData.h"

CWyFileData::~CWyFileData() = default;
