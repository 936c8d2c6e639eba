/*
 * Defines the manager's virtual destructor out of line, inside the library.
 */
#include "documents/WyDocumentManager.h"

CWyDocumentManager::~CWyDocumentManager() = default;
