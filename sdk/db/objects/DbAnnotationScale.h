// An annotation scale: so many paper units show so many drawing units.
#pragma once
#include "SdkExport.h"
#include "db/objects/DbObjectContext.h"
#include "root/OdResult.h"

// The name of the collection of annotation scales in a database's context
// manager.
#define ODDB_ANNOTATIONSCALES_COLLECTION L"ACDB_ANNOTATIONSCALES"

class SDK_EXPORT OdDbAnnotationScale : public OdDbObjectContext
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbAnnotationScale);

public:
  static OdSmartPtr<OdDbAnnotationScale> createObject();

  OdString collectionName() const override;
  double getPaperUnits() const;
  double getDrawingUnits() const;
  void setPaperUnits(double units);
  void setDrawingUnits(double units);
  // Paper units per drawing unit (0.02 for 1:50); eInvalidInput when the
  // drawing units are zero.
  OdResult getScale(double& scale) const;

protected:
  OdDbAnnotationScale() = default;

private:
  double m_paperUnits = 1.0;
  double m_drawingUnits = 1.0;
};

typedef OdSmartPtr<OdDbAnnotationScale> OdDbAnnotationScalePtr;
