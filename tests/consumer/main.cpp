// An application of the installed package: one string of the library, one
// point of the drawing SDK.
#include <cstdio>

#include "core/WyString.h"
#include "ge/GePoint3d.h"

int main()
{
  const double distance = OdGePoint3d::kOrigin.distanceTo(OdGePoint3d(3.0, 4.0, 0.0));
  const CWyString text = CWyString::from_utf8_str("HALDEMOR consumer: distance ");
  std::printf("%s%g\n", text.utf8_str().c_str(), distance);
  return text.isEmpty() || distance != 5.0 ? 1 : 0;
}
