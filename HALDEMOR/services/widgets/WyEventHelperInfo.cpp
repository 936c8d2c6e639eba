#include "services/widgets/WyEventHelperInfo.h"

CWyEventHelperInfo* CWyEventHelperInfo::Get()
{
  static CWyEventHelperInfo s_info;
  return &s_info;
}
