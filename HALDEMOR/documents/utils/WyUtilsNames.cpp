// The names under which the user sees units, colours, linetypes, lineweights
// and dimension sub-styles.
#include <cmath>
#include <iterator>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include "cm/CmColor.h"
#include "commands/WyUserIO.h"
#include "core/WyString.h"
#include "db/core/DbDatabase.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/ids/DbObjectId.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyHostAppServices.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const char* const kUnitsContext = "CWyUtils";
const char* const kInfoContext = "info_items";
const char* const kApplicationContext = "QApplication";

struct UnitName
{
  const char* longName;
  const char* shortName;
  double millimetres;
};

// By OdDb::UnitsValue. Feet and microinches are the double products of their
// definitions, so a length converts the same however it is reached.
const UnitName kUnits[] = {
  {"Unitless", "-", 1.0},
  {"Inches", "in", 25.4},
  {"Feet", "ft", 12 * 25.4},
  {"Miles", "mi", 1609344.0},
  {"Millimeters", "mm", 1.0},
  {"Centimeters", "cm", 10.0},
  {"Meters", "m", 1000.0},
  {"Kilometers", "km", 1000000.0},
  {"Microinches", "\u00B5in", 25.4 * 1e-6},
  {"Mils", "mils", 0.0254},
  {"Yards", "yd", 914.4},
  {"Angstroms", "\u00C5", 1e-07},
  {"Nanometers", "nm", 1e-06},
  {"Microns", "\u00B5", 0.001},
  {"Decimeters", "dm", 100.0},
  {"Dekameters", "Dm", 10000.0},
  {"Hectometers", "hm", 100000.0},
  {"Gigameters", "Gm", 1e12},
  {"Astronomical", "au", 1.5e14},
  {"Light Years", "ly", 9.5e18},
  {"Parsecs", "pc", 3.1e19},
};

// Unknown codes are named as metres but scale by 1.
const UnitName kUnknownUnits = {"Meters", "m", 1.0};

// The code is the row number, so the rows must keep the enum's order: 2 gives Feet, while 21, one
// past Parsecs, or a negative code gives kUnknownUnits.
const UnitName& unitName(OdDb::UnitsValue units)
{
  const int code = units;
  return code >= 0 && code < int(std::size(kUnits)) ? kUnits[code] : kUnknownUnits;
}

// Qt hands back the text itself when it finds no translation, so the English names serve as both
// keys and defaults.
CWyString translated(const char* context, const char* text)
{
  return CWyString(QCoreApplication::translate(context, text));
}

const char* const kIndexColourNames[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};

// Indices 1 to 7 take the names above, shifted by one since the array starts at 0: 1 is Red, 7 is
// White, and 8 is shown as the number 8.
CWyString indexColourName(int index)
{
  switch (index)
  {
  case OdCmEntityColor::kACIbyBlock:
    return CWyString(L"ByBlock");
  case OdCmEntityColor::kACIbyLayer:
    return CWyString(L"ByLayer");
  case OdCmEntityColor::kACInone:
    return translated(kInfoContext, "None");
  default:
    if (index >= 1 && index <= int(std::size(kIndexColourNames)))
      return translated(kInfoContext, kIndexColourNames[index - 1]);
    return CWyString(QString::number(index));
  }
}

// The valid widths, smallest first, in millimetres and in the inch values
// that stand for them.
const double kWidthsMm[] = {0.0, 0.05, 0.09, 0.13, 0.15, 0.18, 0.2,  0.25, 0.3, 0.35, 0.4,  0.5,
                            0.53, 0.6, 0.7,  0.8,  0.9,  1.0,  1.06, 1.2,  1.4, 1.58, 2.0, 2.11};
// Paired with kWidthsMm by position: entry 7 is 0.25 mm and 0.01 inch. Both arrays must stay
// ascending, as nearestLineweight stops at the first growing distance.
const double kWidthsIn[] = {0.0,   0.002, 0.004, 0.005, 0.006, 0.007, 0.008, 0.01,
                            0.012, 0.014, 0.016, 0.02,  0.021, 0.024, 0.028, 0.031,
                            0.035, 0.039, 0.042, 0.047, 0.055, 0.062, 0.079, 0.083};
static_assert(std::size(kWidthsMm) == std::size(kWidthsIn), "one inch value per width");

// Differences up to this count as floating-point noise and are not reported as rounding.
const double kRoundingTolerance = 1e-10;

// Host unit code 0 means inches; any other code, or no services or host, means millimetres.
bool lineweightsInInches()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && pHost->GetLineweightUnits() == 0;
}

struct LineweightKeyword
{
  const char* keyword;
  OdDb::LineWeight weight;
};

const LineweightKeyword kLineweightKeywords[] = {
  {"ByBlock", OdDb::kLnWtByBlock},
  {"ByLayer", OdDb::kLnWtByLayer},
  {"ByDefault", OdDb::kLnWtByLwDefault},
};

// The keywords that hold the text.
std::vector<const LineweightKeyword*> keywordsHolding(const QString& text)
{
  std::vector<const LineweightKeyword*> holders;
  // The typed text is sought inside the keyword, not the reverse: "d" is held by ByDefault alone,
  // "a" by ByLayer and ByDefault, and an empty text by all three.
  for (const LineweightKeyword& keyword : kLineweightKeywords)
    if (QLatin1String(keyword.keyword).contains(text, Qt::CaseInsensitive))
      holders.push_back(&keyword);
  return holders;
}

// The valid width nearest to value (the smaller on a tie), and how far it is.
OdDb::LineWeight nearestLineweight(double value, double& distance)
{
  const double* widths = lineweightsInInches() ? kWidthsIn : kWidthsMm;
  OdDb::LineWeight nearest = OdDb::kLnWt000;
  distance = HUGE_VAL;
  for (std::size_t i = 0; i < std::size(kWidthsMm); ++i)
  {
    const double d = std::fabs(widths[i] - value);
    // Widths ascend, so once the distance grows it cannot shrink again. For 0.22 mm it is 0.02 at
    // width 0.2 and 0.03 at 0.25, which ends the loop with 0.2.
    if (d > distance)
      break;
    if (d < distance)
    {
      distance = d;
      // The weight counts hundredths of a millimetre, also when inches were compared: 0.01 inch is
      // entry 7, so 0.25 mm and weight 25. The cast truncates, so a width added to the table must
      // not give a product just below its whole number, as 0.29 * 100 does.
      nearest = OdDb::LineWeight(int(kWidthsMm[i] * 100));
    }
  }
  return nearest;
}

// The sub-style kinds by number; the suffixes SF and SH are -2 and -1.
CWyString GetSubDimTypeName(int kind)
{
  switch (kind)
  {
  case 0:
    return translated(kUnitsContext, "Linear");
  case 2:
    return translated(kUnitsContext, "Angular");
  case 3:
    return translated(kUnitsContext, "Diameter");
  case 4:
    return translated(kUnitsContext, "Radius");
  case 6:
    return translated(kUnitsContext, "Ordinate");
  case 7:
    return translated(kUnitsContext, "Leader");
  case -2:
    return translated(kUnitsContext, "Full Shaft");
  case -1:
    return translated(kUnitsContext, "Half Shaft");
  // Kinds 1 and 5 have no name; the digit pattern in DimStyleDisplayName leaves them out too, so
  // it does not ask for them.
  default:
    return CWyString();
  }
}

CWyString subStyleName(const QString& parent, int kind)
{
  return CWyString(parent + QStringLiteral(" : ") + static_cast<const QString&>(GetSubDimTypeName(kind)));
}

OdDbObjectId linetypeNamed(const OdDbDatabase& db, const wchar_t* name)
{
  const OdDbSymbolTablePtr pLinetypes = OdDbSymbolTable::cast(db.getLinetypeTableId().openObject().get());
  return pLinetypes.isNull() ? OdDbObjectId::kNull : pLinetypes->getAt(OdString(name));
}
} // namespace

double CWyUtilsDocuments::GetUnitScalingFactor(OdDb::UnitsValue units)
{
  return unitName(units).millimetres;
}

CWyString CWyUtilsDocuments::GetStringForUnitScalingFactor(OdDb::UnitsValue units)
{
  return translated(kUnitsContext, unitName(units).longName);
}

CWyString CWyUtilsDocuments::GetStringForUnitScalingFactorShort(OdDb::UnitsValue units)
{
  return translated(kUnitsContext, unitName(units).shortName);
}

// The index is consulted only for the ByACI and foreground methods; a true colour is spelled as
// its three components, for example 255,128,0, and an unlisted method gives an empty string.
CWyString CWyUtilsDocuments::ColorToDisplayString(OdCmColor colour)
{
  switch (colour.colorMethod())
  {
  case OdCmEntityColor::kByLayer:
    return CWyString(L"ByLayer");
  case OdCmEntityColor::kByBlock:
    return CWyString(L"ByBlock");
  case OdCmEntityColor::kByColor:
    return CWyString(QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
  case OdCmEntityColor::kByACI:
  case OdCmEntityColor::kForeground:
    return indexColourName(colour.colorIndex());
  case OdCmEntityColor::kNone:
    return translated(kInfoContext, "None");
  default:
    return CWyString();
  }
}

CWyString CWyUtilsDocuments::LineTypeToDisplayString(OdDbObjectId linetype)
{
  // Must come first: linetypeNamed answers a null id when there is no linetype table, and a null
  // linetype would then pass for ByLayer.
  if (linetype.isNull())
    return CWyString();
  if (const OdDbDatabase* pDb = linetype.database())
  {
    // The standard linetypes are the database's records of these names.
    if (linetype == linetypeNamed(*pDb, L"ByLayer"))
      return CWyString(L"ByLayer");
    if (linetype == linetypeNamed(*pDb, L"ByBlock"))
      return CWyString(L"ByBlock");
    if (linetype == linetypeNamed(*pDb, L"Continuous"))
      return translated(kInfoContext, "Continuous");
  }
  // Any other linetype shows its own record name; an id that opens no linetype record is shown as
  // Continuous.
  const OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::cast(linetype.openObject().get());
  return pRecord.isNull() ? translated(kInfoContext, "Continuous") : CWyString(pRecord->getName());
}

CWyString CWyUtilsDocuments::LineWeightToDisplayString(OdDb::LineWeight weight)
{
  switch (weight)
  {
  case OdDb::kLnWtByLwDefault:
    return translated(kApplicationContext, "Default");
  case OdDb::kLnWtByBlock:
    return CWyString(L"ByBlock");
  case OdDb::kLnWtByLayer:
    return CWyString(L"ByLayer");
  default:
    break;
  }
  // From here weight is a width in hundredths of a millimetre, 2540 to the inch: 25 gives 0.010"
  // with inches in use and 0.25 mm otherwise.
  if (lineweightsInInches())
    return CWyString(QStringLiteral("%1%2").arg(QString::number(weight / 2540.0, 'f', 3), QStringLiteral("\"")));
  return CWyString(QStringLiteral("%1%2").arg(QString::number(weight / 100.0, 'f', 2), QStringLiteral(" mm")));
}

// Tries the text as a keyword or part of one, then as a number in the unit lineweights are shown
// in. On false, weight is untouched; on true it is set, perhaps to a rounded width. A null io only
// drops the message.
bool CWyUtilsDocuments::GetLineWeightForString(CWyString text, OdDb::LineWeight& weight, CWyUserIO* io)
{
  const QString& typed = text;
  const std::vector<const LineweightKeyword*> keywords = keywordsHolding(typed);
  if (keywords.size() > 1)
    return false;
  if (keywords.size() == 1)
  {
    weight = keywords.front()->weight;
    return true;
  }
  bool ok = false;
  const double value = typed.toDouble(&ok);
  if (!ok)
    return false;
  double distance = 0.0;
  weight = nearestLineweight(value, distance);
  if (distance > kRoundingTolerance && io)
  {
    const QString message =
      QCoreApplication::translate(kApplicationContext, "LineWeight rounded to nearest valid value of %1");
    // weight already holds the rounded width here, so typing 0.22 with millimetres in use reports
    // 0.20 mm.
    io->Write(CWyString(message.arg(static_cast<const QString&>(LineWeightToDisplayString(weight)))));
  }
  return true;
}

// Turns a sub-style's name into its parent's name and kind: ISO$2 becomes "ISO : Angular" and
// ISO$SF becomes "ISO : Full Shaft". A name without a known suffix, such as ISO$5, is returned
// unchanged.
CWyString CWyUtilsDocuments::DimStyleDisplayName(const CWyString& name)
{
  static const QRegularExpression kDigitSuffix(QStringLiteral("\\$([023467])$"));
  const QString& text = name;
  const QRegularExpressionMatch digit = kDigitSuffix.match(text);
  if (digit.hasMatch())
    return subStyleName(text.left(digit.capturedStart()), digit.captured(1).toInt());
  if (text.endsWith(QLatin1String("$SF")))
    return subStyleName(text.left(text.size() - 3), -2);
  if (text.endsWith(QLatin1String("$SH")))
    return subStyleName(text.left(text.size() - 3), -1);
  return name;
}
