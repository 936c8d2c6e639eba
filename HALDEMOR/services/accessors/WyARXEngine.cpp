#include "services/accessors/WyARXEngine.h"

#include "documents/WyDocument.h"

WY_DEFINE_ACCESSOR_NAMED(CWyARXEngine, s_pWyARXEngine, GetWyARXEngine, SetWyARXEngine)

CWyDocument* CWyARXEngine::GetActiveDocument()
{
  return ACTIVE_DOCUMENT();
}
