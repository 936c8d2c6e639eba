// Lengths in drawing units, transformed extents and short display strings.
#include <cmath>
#include <limits>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include "core/WyString.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbViewport.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyFileData.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace
{
// Converts lengths and box extents, makes translated display strings and answers small questions
// about viewports, layouts and the active drawing. The functions are independent of each other and
// store nothing between calls; results go out through return values and reference parameters. The
// extents functions share one walk over the box corners, the text functions one translation
// context, and OrthoProject rates its three axes with axisScore.
const char* const kContext = "CWyUtils";
const char* const kByColor = "ByColor";

// Looked up at each call, so the text follows the translator installed at that moment; without a
// translation the source text comes back.
QString translated(const char* text)
{
  return QCoreApplication::translate(kContext, text);
}

// The eight corners of the box that a and b span, each coordinate taken
// from one of them.
template <class Visit>
void forEachCorner(const OdGePoint3d& a, const OdGePoint3d& b, Visit&& visit)
{
  // Bits 0, 1 and 2 of the counter choose x, y and z: corner 5 (binary 101) is (b.x, a.y, b.z).
  for (int corner = 0; corner < 8; ++corner)
    visit(OdGePoint3d((corner & 1) ? b.x : a.x, (corner & 2) ? b.y : a.y, (corner & 4) ? b.z : a.z));
}

// Transforming just the two given points would not do. The square from (0, 0) to (1, 1) turned by
// 45 degrees sends them to (0, 0) and (0, 1.41), a box without width; the other corners add x =
// -0.71 and 0.71. z is dropped after the transform, so it still has its effect on x and y.
void addTransformedCorners(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeMatrix3d& matrix,
                           OdGeExtents2d& extents)
{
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

double CWyUtilsDocuments::transformMMToUnit(double first, double second, OdDb::UnitsValue units, bool useFirst)
{
  // No scale exists here, so the result is a plain number; with useFirst false, second must not be
  // zero.
  if (units == OdDb::kUnitsUndefined)
    return useFirst ? 1.0 : first / second;
  return (useFirst ? first : second) / GetUnitScalingFactor(units);
}

void CWyUtilsDocuments::GetBoxExtents(const OdGePoint3d& a, const OdGePoint3d& b, OdGeExtents2d& extents,
                             const OdGeMatrix3d& matrix)
{
  // Starts from empty extents, so nothing of the caller's earlier box remains. a and b may be any
  // two opposite corners, in any order.
  extents = OdGeExtents2d();
  addTransformedCorners(a, b, matrix, extents);
}

bool CWyUtilsDocuments::TransformExtents(const OdGeExtents3d& extents, OdGeExtents2d& result, const OdGeMatrix3d& matrix)
{
  result = OdGeExtents2d();
  if (!extents.isValidExtents())
    return false;
  addTransformedCorners(extents.minPoint(), extents.maxPoint(), matrix, result);
  return true;
}

bool CWyUtilsDocuments::TransformExtents(const OdGeExtents3d& extents, OdGeExtents3d& result, const OdGeMatrix3d& matrix)
{
  if (!extents.isValidExtents())
    return false;
  // Emptied before the corners are read, so result must not be the same object as extents.
  result = OdGeExtents3d();
  forEachCorner(extents.minPoint(), extents.maxPoint(),
                [&](const OdGePoint3d& corner) { result.addPoint(matrix * corner); });
  return true;
}

CWyString CWyUtilsDocuments::getBaseString(BaseString::Type type)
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

CWyString CWyUtilsDocuments::quoteString(const CWyString& text, bool html)
{
  const QString& inner = text;
  if (html)
    return CWyString(QStringLiteral("&laquo;") + inner + QStringLiteral("&raquo;"));
  // The guillemets are given by code point and so do not depend on the encoding of the source.
  return CWyString(QChar(0x00AB) + inner + QChar(0x00BB));
}

CWyString CWyUtilsDocuments::cvtByNameToDisplayName(CWyString name)
{
  // The untranslated name is matched in any case, so "BYCOLOR" is translated too; any other name
  // passes through unchanged.
  return isByColor(name, QLatin1String(kByColor)) ? CWyString(translated(kByColor)) : name;
}

CWyString CWyUtilsDocuments::cvtByNameFromDisplayName(CWyString name)
{
  // Recognises the translation of the current language and gives back the fixed spelling
  // "ByColor".
  return isByColor(name, translated(kByColor)) ? CWyString(QString::fromLatin1(kByColor)) : name;
}

bool CWyUtilsDocuments::GetNonRectViewports(CWyHighlightArray_template<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>& ids,
                                   OdArray<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>& found, bool remove)
{
  // Backwards, so that a removal leaves the indexes still to come in place.
  for (unsigned int i = ids.size(); i-- > 0;)
  {
    const OdDbViewportPtr pViewport = OdDbViewport::cast(ids[i].openObject());
    if (pViewport.isNull() || pViewport->nonRectClipEntityId().isNull())
      continue;
    // For ids a, b, c with a and c clipped, found receives c, then a.
    found.append(ids[i]);
    if (remove)
      ids.removeAt(i);
  }
  return !found.isEmpty();
}

bool CWyUtilsDocuments::IsModelModeActive(const CWyDatabase* database)
{
  if (!database)
    return false;
  if (database->IsModelLayoutActive())
    return true;
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(database->getActiveLayoutBTRId().openObject());
  const OdDbLayoutPtr pLayout =
    pBlock.isNull() ? OdDbLayoutPtr() : OdDbLayout::cast(pBlock->getLayoutId().openObject());
  // In a paper layout the overall viewport stands for the sheet itself; another active viewport
  // means that work goes on inside a floating one.
  return !pLayout.isNull() && pLayout->activeViewportId() != pLayout->overallVportId();
}

namespace
{
// How far the move shows along the axis in the view; an axis pointing at
// the viewer scores the least positive normal double.
double axisScore(OdGeVector3d axis, const OdGeVector3d& viewDirection, const OdGeVector3d& move)
{
  // Takes out the part along the view direction, leaving the axis as the viewer sees it; the
  // parameter is a copy, so the caller's axis keeps its direction.
  axis.orthoProject(viewDirection);
  if (axis.isZeroLength(OdGeContext::gTol))
    return std::numeric_limits<double>::min();
  return axis.normalize(OdGeContext::gTol).dotProduct(move);
}
} // namespace

bool CWyUtilsDocuments::OrthoProject(const OdGePlane& plane, const OdGeVector3d& viewDirection, const OdGePoint3d& point,
                            const OdGePoint3d& base, OdGePoint3d& result)
{
  OdGePoint3d origin;
  OdGeVector3d x, y;
  plane.getCoordSystem(origin, x, y);
  x.normalize(OdGeContext::gTol);
  y.normalize(OdGeContext::gTol);
  OdGeVector3d z = x.crossProduct(y);
  z.normalize(OdGeContext::gTol);
  // With the world XY plane seen from above, a move of (3, 1, 0) scores 3 on x and 1 on y, while z
  // points at the viewer; the result is base + (3, 0, 0). Scores keep their sign, so a move of -3
  // goes backwards along x.
  const OdGeVector3d move = point - base;
  const double sx = axisScore(x, viewDirection, move);
  const double sy = axisScore(y, viewDirection, move);
  const double sz = axisScore(z, viewDirection, move);
  // All comparisons strict: ties go to y over x, z over x and y over z.
  const bool xOverY = std::fabs(sx) > std::fabs(sy);
  // Scores 2, 2, 1 for x, y, z choose y, and 3, 1, 3 choose z.
  if (xOverY && std::fabs(sx) > std::fabs(sz))
    result = base + x * sx;
  else if (xOverY || std::fabs(sz) > std::fabs(sy))
    result = base + z * sz;
  else
    result = base + y * sy;
  return true;
}

QString CWyUtilsDocuments::activeDocumentsDirectory()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  // Held for the call.
  const OdSmartPtr<CWyDatabase> pDb = pDocument ? pDocument->GetDatabase() : nullptr;
  CWyFileData* pRecord = pDb.isNull() ? nullptr : pDb->GetFileData();
  // absolutePath leaves off the file name and does not need the file to exist.
  return pRecord ? QFileInfo(pRecord->GetFilename()).absolutePath() : QString();
}
