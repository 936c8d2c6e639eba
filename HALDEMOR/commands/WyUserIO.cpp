/*
 * Sends command text to the system services, both extra arguments zero.
 */
#include "commands/WyUserIO.h"

#include "core/WyString.h"
#include "services/accessors/WySystemServices.h"

int CWyUserIO::Write(const CWyString& text)
{
  return GetWySystemServices()->Write(text, 0, 0);
}
