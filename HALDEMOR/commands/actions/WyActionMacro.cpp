/*
 * Holds the two destructors and the group name, built on the first call.
 */
#include "commands/actions/WyActionMacro.h"

#include "core/WyString.h"

CWyActionMacro::~CWyActionMacro() = default;

const CWyString& CWyActionMacro::GroupName()
{
  static const CWyString s_groupName(L"ACTMR");
  return s_groupName;
}

CWyActionRecorder::~CWyActionRecorder() = default;
