// A surface through a row of cross-section curves.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbLoftOptions.h"
#include "db/entities/DbSurface.h"
#include "root/OdArray.h"

class SDK_EXPORT OdDbLoftedSurface : public OdDbSurface
{
  ODDB_DECLARE_MEMBERS(OdDbLoftedSurface);

public:
  // The surface through two or more curves in their order, each open or
  // closed, all of one kind. eInvalidInput for fewer sections, an
  // entity that is no curve, or open and closed ones mixed; eNotSupported
  // for guides or a path.
  OdResult createLoftedSurface(const OdArray<OdDbEntityPtr>& crossSectionCurves,
                               const OdArray<OdDbEntityPtr>& guideCurves, OdDbEntity* pPathCurve,
                               OdDbLoftOptions& loftOptions);
  void getLoftOptions(OdDbLoftOptions& loftOptions) const { loftOptions = m_options; }

private:
  friend struct OdDbRegionDxf;
  OdDbLoftOptions m_options;
  // How the file's group 70 says the ends meet planes, kept as read; -1
  // for none.
  int m_normalKind = -1;
};

typedef OdSmartPtr<OdDbLoftedSurface> OdDbLoftedSurfacePtr;
