// Makes a table pickable anywhere inside its outline: before a table draws
// for display, a filled quadrilateral over its rectangle is drawn as
// pick-only geometry. The application creates the instance, supplies its
// reference counting and registers it for OdDbTable.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiDrawableOverrule.h"

class OdDbTable;
class OdGePoint3d;

class HALDEMOR_EXPORT CWyTableSelectionOverrule : public OdGiDrawableOverrule
{
public:
  ~CWyTableSelectionOverrule() override;

  // Every object.
  bool isApplicable(const OdRxObject* pOverruledSubject) const override;
  OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits) override;
  // Not while dragging, plotting or drawing for explode; the table's own
  // drawing always follows.
  bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw) override;

  // The outline's corners: the position, down (or up) the rows, across,
  // back along the columns. A table of zero width or height gives a
  // degenerate quadrilateral.
  static void Corners(const OdDbTable& table, OdGePoint3d (&corners)[4]);
};
