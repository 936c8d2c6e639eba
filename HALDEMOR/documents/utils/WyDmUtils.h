// CWyDmUtils: the predefined arrowheads of dimensions that the application
// offers: their block names in display order, their translated names and
// their icons. Each table is made on the first call of its function and kept
// until the library is unloaded; the first call of each must not race
// another call of the same function.
#pragma once
#include <map>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

class QIcon;

class HALDEMOR_EXPORT CWyDmUtils
{
public:
  virtual ~CWyDmUtils();

  // The 21 block names, "_ClosedFilled" first and "_User" last.
  static const std::vector<CWyString>& getArrowSysNamesOrdered();
  // Block name to display name, in the language of the first call.
  static const std::map<CWyString, CWyString>& getArrowShapeNames();
  // Block name to its light-theme combo-box icon.
  static const std::map<CWyString, QIcon>& getArrowToIconMap();
};
