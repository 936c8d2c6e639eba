// The modeler body of a solid as the DXF writer keeps it: Open CASCADE's
// BRep text in groups 1 (a line) and 3 (the rest of a long line) behind the
// marker line, so that tests and benchmarks can hand the very body to
// Open CASCADE.
#pragma once
#include <string>

#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DxfTokenizer.h"
#include "db/entities/Db3dSolid.h"
#include "support/DbTestUtil.h"

namespace DbTest
{
inline std::string bodyTextOf(const OdDb3dSolid& solid)
{
  const OdDbDatabasePtr pDb = newDatabase();
  appendToModelSpace(pDb.get(), OdDb3dSolidPtr(solid.clone()));
  const std::string dxf = odDbWriteDxf(*pDb, OdDb::vAC15);
  OdDxfTokenizer tokenizer(dxf.data(), dxf.size());
  OdDxfGroupView group;
  std::string text;
  bool inBody = false;
  while (tokenizer.next(group))
  {
    const std::string value(group.value);
    if (group.code == 1 && value == "HALDEMOR-SDK-BREP")
      inBody = true;
    else if (inBody && group.code == 1)
      text += (text.empty() ? "" : "\n") + value;
    else if (inBody && group.code == 3)
      text += value;
    else if (inBody && group.code == 0)
      break;
  }
  return text + "\n";
}
} // namespace DbTest
