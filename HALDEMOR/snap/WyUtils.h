// CWyUtils: the library's static helpers over drawings, names, geometry, the
// user interface and the application, every family of the chain in
// documents/utils/WyUtilsDocuments.h, the solid toolkit's
// (solids/WyUtilsSolids.h) and those that the snap layer defines.
#pragma once

#include "HaldemorExport.h"
#include "solids/WyUtilsSolids.h"
#include "views/ui/WyUtilsViews.h"

class CWyOsnapPoint;
class CWyString;

class HALDEMOR_EXPORT CWyUtils : public CWyUtilsViews, public CWyUtilsSolids
{
public:
  // ---- Snap-mark display names (snap/WyUtilsModeName.cpp, beside the
  // custom snap modes it asks)

  // The name the snap tip shows for the point: its mode's name, for a custom
  // mode the registered mode's tooltip (its local name when the tooltip is
  // empty); wrapped as "PDF Underlay: %1" or "DGN Underlay: %1" (translation
  // context "CWyOsnapPointImpl") when the innermost object under the point
  // is such an underlay, and underlayFlag is then 1, else 0. The point must
  // be given.
  static void GetModeName(const CWyOsnapPoint* point, CWyString& name, int& underlayFlag);
};
