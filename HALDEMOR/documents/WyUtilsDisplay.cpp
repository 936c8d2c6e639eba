// Lengths in drawing units, transformed extents and short display strings.
#include <QtCore/QCoreApplication>

#include "core/WyString.h"
#include "documents/WyUtils.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"

namespace
{
// Qt looks a translation up by this context together with the source text, so changing either
// loses the translation. Where none is found, translate returns the source text.
const char* const kContext = "CWyUtils";
const char* const kByColor = "ByColor";

QString translated(const char* text)
{
  return QCoreApplication::translate(kContext, text);
}

// The eight corners of the box that a and b span, each coordinate taken
// from one of them.
template <class Visit>
void forEachCorner(const OdGePoint3d& a, const OdGePoint3d& b, Visit&& visit)
{
  // Bits 0, 1 and 2 of the counter choose b over a for x, y and z: corner 5 is (b.x, a.y, b.z).
  for (int corner = 0; corner < 8; ++corner)
    visit(OdGePoint3d((corner & 1) ? b.x : a.x, (corner & 2) ? b.y : a.y, (corner & 4) ? b.z : a.z));
}

void addTransformedCorners(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeMatrix3d& matrix,
                           OdGeExtents2d& extents)
{
  // All eight corners are needed because a rotation can bring any of them to the edge: turned by
  // 45 degrees about z, (0,0) and (1,1) alone would span no width in x.
  forEachCorner(a, b, [&](const OdGePoint3d& corner) {
    const OdGePoint3d p = matrix * corner;
    extents.addPoint(OdGePoint2d(p.x, p.y));
  });
}

bool isByColor(const QString& name, const QString& byColor)
{
  return name.compare(byColor, Qt::CaseInsensitive) == 0;
}
} // namespace

double CWyUtils::transformMMToUnit(double first, double second, OdDb::UnitsValue units, bool useFirst)
{
  // Without units nothing is scaled: the result is 1.0 or the ratio of the two values, so 50 and
  // 20 give 2.5.
  if (units == OdDb::kUnitsUndefined)
    return useFirst ? 1.0 : first / second;
  return (useFirst ? first : second) / GetUnitScalingFactor(units);
}

void CWyUtils::GetBoxExtents(const OdGePoint3d& a, const OdGePoint3d& b, OdGeExtents2d& extents,
                             const OdGeMatrix3d& matrix)
{
  extents = OdGeExtents2d();
  addTransformedCorners(a, b, matrix, extents);
}

bool CWyUtils::TransformExtents(const OdGeExtents3d& extents, OdGeExtents2d& result, const OdGeMatrix3d& matrix)
{
  // Reset before the check, so a false return leaves result empty.
  result = OdGeExtents2d();
  if (!extents.isValidExtents())
    return false;
  addTransformedCorners(extents.minPoint(), extents.maxPoint(), matrix, result);
  return true;
}

bool CWyUtils::TransformExtents(const OdGeExtents3d& extents, OdGeExtents3d& result, const OdGeMatrix3d& matrix)
{
  // Unlike the 2D form, a false return leaves result as it was.
  if (!extents.isValidExtents())
    return false;
  // The source corners are read after this reset, so result must not be the same object as
  // extents.
  result = OdGeExtents3d();
  forEachCorner(extents.minPoint(), extents.maxPoint(),
                [&](const OdGePoint3d& corner) { result.addPoint(matrix * corner); });
  return true;
}

CWyString CWyUtils::getBaseString(BaseString::Type type)
{
  switch (type)
  {
  case BaseString::kInvalid:
    return quoteString(CWyString(translated("Invalid")), true);
  case BaseString::kInvalidInput:
    return CWyString(translated("Invalid input"));
  case BaseString::kInvalidValue:
    return CWyString(translated("Invalid value"));
  case BaseString::kError:
    return quoteString(CWyString(translated("Error")), true);
  default:
    return CWyString();
  }
}

CWyString CWyUtils::quoteString(const CWyString& text, bool html)
{
  const QString& inner = text;
  if (html)
    return CWyString(QStringLiteral("&laquo;") + inner + QStringLiteral("&raquo;"));
  return CWyString(QChar(0x00AB) + inner + QChar(0x00BB));
}

CWyString CWyUtils::cvtByNameToDisplayName(CWyString name)
{
  // Case is ignored in the match, and any other name comes back unchanged.
  return isByColor(name, QLatin1String(kByColor)) ? CWyString(translated(kByColor)) : name;
}

CWyString CWyUtils::cvtByNameFromDisplayName(CWyString name)
{
  // Matches the word in the current translation and returns the fixed spelling, which undoes
  // cvtByNameToDisplayName.
  return isByColor(name, translated(kByColor)) ? CWyString(QString::fromLatin1(kByColor)) : name;
}
