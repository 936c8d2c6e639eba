// CWyUtilsCore: the families of CWyUtils that the value types themselves
// need: angle conventions and result-buffer text. They live here so that the
// units formatter uses them without reaching up to the documents subsystem;
// CWyUtils inherits them, so every caller still writes CWyUtils::....
#pragma once
#include "HaldemorExport.h"
#include "root/SmartPtr.h"

class CWyString;
class CWyUnitsFormatter;
class OdResBuf;

class HALDEMOR_EXPORT CWyUtilsCore
{
public:
  // ---- Angle conventions (core/WyUtilsCore.cpp)
  //
  // A drawing measures angles from its base direction (ANGBASE) in its sense
  // (ANGDIR, true for clockwise); the geometry uses radians counter-clockwise
  // from the x axis. Every result is normalised into [0, 2pi), except that a
  // value within 1e-10 of 2pi is returned as it is: a full turn stays one.
  // Directions turn by -a in the clockwise sense, angle values by 2pi - a, so
  // the two differ only when the result is a full turn.

  static double normalizeAngle(double angle);
  // The absolute direction of a drawing-relative direction, and back.
  static double getOrientationOf(double angle, bool clockwise, double base);
  static double getRevOrientationOf(double angle, bool clockwise, double base);
  // The absolute angle of a drawing-relative angle value, and back.
  static double getAngleOf(double angle, bool clockwise, double base);
  static double getRevAngleOf(double angle, bool clockwise, double base);
  // An absolute angle measured from the base in the drawing's sense.
  static double getRemAngleOf(double angle, bool clockwise, double base);

  // ---- Result-buffer text (core/WyUtilsConvert.cpp)

  enum StringFormat
  {
    // Plain display text.
    kPlain = 0,
    // As LISP prints values: strings quoted with doubled backslashes.
    kLisp = 1
  };

  // The text of the chain that starts at pChain, items separated by single
  // spaces and lists in parentheses. 5100, or -5001 at the first item of a
  // type that has no text (the text keeps what was written before it).
  [[nodiscard]] static int ConvertToString(CWyString& text, OdSmartPtr<OdResBuf> pChain,
                                           const CWyUnitsFormatter* pFormatter, StringFormat format);
};
