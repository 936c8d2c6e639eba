// A table, a block reference of its own kind (D-19): its placement as far as
// callers read it, kept in memory (D-546).
#pragma once
#include "SdkExport.h"
#include "db/entities/DbBlockReference.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbTable : public OdDbBlockReference
{
  ODDB_DECLARE_MEMBERS(OdDbTable);

public:
  // Rows run from the top down (0) or from the bottom up (1).
  enum FlowDirection
  {
    kTtoB = 0,
    kBtoT = 1
  };

  // The direction of the rows' text, in world coordinates: the X axis until
  // set, stored at unit length; a zero vector throws eInvalidInput.
  OdGeVector3d direction() const { return m_direction; }
  void setDirection(const OdGeVector3d& direction);
  FlowDirection flowDirection() const { return m_flow; }
  void setFlowDirection(FlowDirection flow) { m_flow = flow; }
  // The outline's extents across the rows and along them; 0 until set. A
  // negative value or one that is not finite throws eInvalidInput.
  double height() const { return m_height; }
  void setHeight(double height);
  double width() const { return m_width; }
  void setWidth(double width);

private:
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  FlowDirection m_flow = kTtoB;
  double m_height = 0.0;
  double m_width = 0.0;
};

typedef OdSmartPtr<OdDbTable> OdDbTablePtr;
