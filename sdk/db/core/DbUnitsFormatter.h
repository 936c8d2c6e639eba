// The units formatters: the text of lengths, angles, points and colours with
// a drawing's unit settings. OdUnitsFormatter holds the statics that format
// without a drawing; a drawing's formatter implements the twelve operations
// of OdDbBaseUnitsFormatter.
#pragma once
#include "SdkExport.h"
#include "cm/CmColor.h"
#include "ge/GePoint3d.h"
#include "root/OdString.h"
#include "root/RxObject.h"
#include "root/SharedPtr.h"

class SDK_EXPORT OdUnitsFormatter : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdUnitsFormatter);

public:
  enum LUnits
  {
    kScientific = 1,
    kDecimal = 2,
    kEngineering = 3,
    kArchitectural = 4,
    kFractional = 5
  };
  enum AUnits
  {
    kDegrees = 0,
    kDegMinSec = 1,
    kGrads = 2,
    kRadians = 3,
    kSurveyors = 4
  };

  // A length in inches in the form of lunits: 1 scientific, 3
  // engineering, 4 architectural, 5 fractional, decimal otherwise. For 3 and 4
  // the precision counts digits and 2^prec, for 5 the denominator 2^prec.
  // DIMZIN: 1 and 2 keep zero feet, 1 and 3 zero inches, bit 4 drops leading
  // and bit 8 trailing zeros of decimals. thsep is not used.
  static OdString formatL(double value, int lunits, int prec, int dimzin, int unitmode,
                          const OdChar* decsep = nullptr, const OdChar* thsep = nullptr);
  // An angle in radians in the form of aunits. An unknown unit counts
  // as decimal degrees.
  static OdString formatA(double value, int aunits, int prec, int dimzin, int unitmode,
                          const OdChar* decsep = nullptr);
};

class SDK_EXPORT OdDbBaseUnitsFormatter : public OdUnitsFormatter
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbBaseUnitsFormatter);

public:
  // Callers reach these by slot, so their order is fixed.
  virtual OdString formatCmColor(const OdCmColorBase& value) const = 0;
  virtual OdSharedPtr<OdCmColorBase> unformatCmColor(const OdString& value) const = 0;
  virtual OdString formatLinear(double value) const = 0;
  virtual double unformatLinear(const OdString& string) const = 0;
  virtual OdString formatAngle(double value) const = 0;
  virtual double unformatAngle(const OdString& string) const = 0;
  virtual double toUserAngle(double value) const = 0;
  virtual double fromUserAngle(double value) const = 0;
  virtual OdString formatPoint(const OdGePoint3d& value) const = 0;
  virtual OdGePoint3d unformatPoint(const OdString& value) const = 0;
  virtual OdGePoint3d toUCS(const OdGePoint3d& point) const = 0;
  virtual OdGePoint3d fromUCS(const OdGePoint3d& point) const = 0;

protected:
  OdDbBaseUnitsFormatter() = default;
};

class SDK_EXPORT OdDbUnitsFormatter : public OdDbBaseUnitsFormatter
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUnitsFormatter);

public:
  // The colour's display name.
  static OdString formatColor(const OdCmColor& value);
  // Reads what formatColor writes, and a bare index 0-256, ignoring case and
  // surrounding blanks; other text throws OdError(eInvalidInput).
  static OdCmColor unformatColor(const OdString& value);

protected:
  OdDbUnitsFormatter() = default;
};
