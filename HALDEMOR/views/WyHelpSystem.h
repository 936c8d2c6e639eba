// CWyHelpSystem: the help entry points of the programming interface, over
// the process-wide help object.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

class HALDEMOR_EXPORT CWyHelpSystem
{
public:
  bool IsWebHelpEnabled() const;
  // The help page of a topic id; true.
  bool OpenHelp(int topic, const CWyString& file, int flags);
  // A web-help address; true.
  bool OpenWebHelp(const CWyString& topic);
};
