// CWyUnitsFormatter: the text of lengths, angles, points, colours and names
// with the unit settings of one drawing, and the values of typed text. The
// application derives the concrete formatter, sets its database and hands it
// out; the library never makes one.
//
// Own operations return 5100 or -5001 (an SDK error inside becomes -5001);
// the SDK's operations throw OdError(eInvalidInput) instead. Typed text
// whose value is not finite fails to parse. A units, precision or
// zero-suppression argument of -1 takes the drawing's variable.
#pragma once
#include "HaldemorExport.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "db/core/DbUnitsFormatter.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "root/OdTypes.h"

class CWyDatabase;
class OdCmColor;
class OdResBuf;

class HALDEMOR_EXPORT CWyUnitsFormatter : public OdDbUnitsFormatter
{
public:
  // Filled by point parsing: bit 0 is set for a point relative to the last
  // point; the other bits keep what the caller set.
  struct _Flags
  {
    OdUInt8 m_bits = 0;
  };

  CWyUnitsFormatter();
  ~CWyUnitsFormatter() override;

  void addRef() override = 0;
  void release() override = 0;

  OdString formatCmColor(const OdCmColorBase& value) const override;
  OdSharedPtr<OdCmColorBase> unformatCmColor(const OdString& value) const override;
  OdString formatLinear(double value) const override;
  double unformatLinear(const OdString& string) const override;
  OdString formatAngle(double value) const override;
  double unformatAngle(const OdString& string) const override;
  // The user's angle: ANGBASE - a for a clockwise drawing, a - ANGBASE
  // otherwise, not normalised. Without a database both throw the bare
  // OdResult eInvalidInput.
  double toUserAngle(double value) const override;
  double fromUserAngle(double value) const override;
  // Always decimal, with the drawing's precision and a comma between.
  OdString formatPoint(const OdGePoint3d& value) const override;
  OdGePoint3d unformatPoint(const OdString& value) const override;
  OdGePoint3d toUCS(const OdGePoint3d& point) const override;
  OdGePoint3d fromUCS(const OdGePoint3d& point) const override;

  [[nodiscard]] virtual int IntToString(CWyString& out, int value) const;
  // A whole 32-bit decimal or "0x" hexadecimal number; values outside the
  // 32-bit range fail.
  [[nodiscard]] virtual int StringToInt(int& out, const CWyString& text) const;
  // formatL's text. A negative value with -log10|v| above prec + 1 loses its
  // sign unless its text still shows a non-zero digit.
  [[nodiscard]] virtual int RealToString(CWyString& out, double value, int units, int prec, int dimzin) const;
  // A scale factor when scale is true, else a length; full false accepts a
  // plain signed number only.
  [[nodiscard]] virtual int StringToReal(double& out, const CWyString& text, bool scale, bool full) const;
  // Polar points are written as distance in the XY plane, the direction in
  // the drawing's angle units and, for 3D, the z: "(d< a z)".
  [[nodiscard]] virtual int PointToString(CWyString& out, const OdGePoint3d& point, bool polar, int units,
                                          int prec, wchar_t separator) const;
  [[nodiscard]] virtual int PointToString(CWyString& out, const OdGePoint2d& point, bool polar, int units,
                                          int prec, wchar_t separator) const;
  [[nodiscard]] virtual int StringToPoint(OdGePoint3d& out, const CWyString& text, _Flags* pFlags,
                                          const OdGePoint3d* pLastPoint) const;
  // plain: from 0, counter-clockwise, instead of ANGBASE and ANGDIR.
  [[nodiscard]] virtual int AngleToString(CWyString& out, double value, int aunits, int prec, int dimzin,
                                          bool plain) const;
  [[nodiscard]] virtual int AngleToString(CWyString& out, double value, int unitmode, int prec, int dimzin,
                                          int aunits, int clockwise, double base) const;
  [[nodiscard]] virtual int StringToAngle(double& out, const CWyString& text, int aunits, bool* pNegative,
                                          bool plain) const;
  [[nodiscard]] virtual int StringToAngle(double& out, const CWyString& text, int aunits, bool* pNegative,
                                          int clockwise, double base) const;
  [[nodiscard]] virtual int PointToUCS(OdGePoint3d& out, const OdGePoint3d& point) const;
  [[nodiscard]] virtual int PointFromUCS(OdGePoint3d& out, const OdGePoint3d& point) const;
  // Units of 0 or below take AUNITS.
  [[nodiscard]] virtual int OrientToString(CWyString& out, double value, int aunits, int prec,
                                           int dimzin) const;
  [[nodiscard]] virtual int OrientToString(CWyString& out, double value, int unitmode, int prec, int dimzin,
                                           int aunits, int clockwise, double base) const;
  [[nodiscard]] virtual int StringToOrient(double& out, const CWyString& text, int aunits) const;
  [[nodiscard]] virtual int StringToOrient(double& out, const CWyString& text, int aunits, int clockwise,
                                           double base) const;
  [[nodiscard]] virtual int StringToColor(OdCmColor* pOut, const CWyString& text) const;
  [[nodiscard]] virtual int ResBufToString(CWyString& out, const OdResBuf* pResBuf) const;
  // A signed number at the start of the text (after blanks); pRest receives
  // the text after it, or after the sign when no number was there or it is
  // beyond the double range.
  [[nodiscard]] virtual int ReadDouble(double& out, const CWyString& text, CWyString* pRest = nullptr) const;
  // "0" before a leading point, trailing blanks removed.
  virtual CWyString additionalRealFormatting(const CWyString& text) const;

  const CWyDatabase* GetWyDatabase() const { return m_pDatabase; }
  void SetWyDatabase(const CWyDatabase* pDatabase) { m_pDatabase = pDatabase; }

  // The text of a length: 1 scientific, 3 engineering, 4 architectural,
  // 5 fractional, decimal otherwise. In feet mode the drawing unit of
  // engineering and architectural lengths is the foot. A negative value is
  // '-' and the text of its magnitude. thsep is not used.
  static CWyString formatL(double value, int lunits, int prec, int dimzin, int unitmode,
                           wchar_t decsep, wchar_t thsep);
  // Feet, inches, fractions and mixed numbers; a scale has no marks.
  [[nodiscard]] static int unformatL(const CWyString& text, double& out, bool full);
  [[nodiscard]] static int unformatScale(const CWyString& text, double& out);
  [[nodiscard]] static int unformatA(const CWyString& text, double& out, bool* pNegative);
  // "0x" and 16 lower-case hexadecimal digits per word, joined by ';'.
  static int NameToString(CWyString& out, const OdUInt64 name[2]);
  [[nodiscard]] static int StringToName(OdUInt64 name[2], const CWyString& text);

private:
  const CWyDatabase* m_pDatabase = nullptr;
};

// A decimal rounded half up to prec digits (the text as printf's %.*f);
// DIMZIN bit 4 drops a leading zero, bit 8 trailing zeros. thsep is not used.
HALDEMOR_EXPORT CWyString wyFormatDecimal(double value, int prec, int dimzin, wchar_t decsep, wchar_t thsep);
