// CWyUtils: the library's static helpers over drawings, names, geometry and
// the application. The class is declared here once; each family of helpers is
// defined with the subsystem of its theme, in a source file named after the
// family (documents/WyUtilsAngles.cpp, documents/WyUtilsPaths.cpp, ...).
// Add a family as a section of this class and a source file of its own.
#pragma once
#include "root/SmartPtr.h"

class CWyDatabase;
class CWyLanguageManager;
class CWyString;
class CWyUnitsFormatter;
class OdResBuf;
class QString;

class CWyUtils
{
public:
  virtual ~CWyUtils();

  // ---- Angle conventions (documents/WyUtilsAngles.cpp)
  //
  // A drawing measures angles from its base direction (ANGBASE) in its sense
  // (ANGDIR, true for clockwise); the geometry uses radians counter-clockwise
  // from the x axis. Every result is normalised into [0, 2pi), except that a
  // value within 1e-10 of 2pi is returned as it is: a full turn stays one.
  // Directions turn by -a in the clockwise sense, angle values by 2pi - a, so
  // the two differ only when the result is a full turn. The database forms
  // read sense and base from the drawing and give 0.0 for a null database.

  static double normalizeAngle(double angle);
  // Radians from a value in the angular unit code of AUNITS: 0, 1 and 4
  // degrees, 2 grads, 3 radians. 5100, or -5001 for a null result or an
  // unknown unit code (nothing is written then).
  static int ConvertAngle(double* result, double value, int units);
  // The absolute direction of a drawing-relative direction, and back.
  static double getOrientationOf(double angle, bool clockwise, double base);
  static double getOrientationOf(double angle, const CWyDatabase* pDb);
  static double getRevOrientationOf(double angle, bool clockwise, double base);
  static double getRevOrientationOf(double angle, const CWyDatabase* pDb);
  // The absolute angle of a drawing-relative angle value, and back.
  static double getAngleOf(double angle, bool clockwise, double base);
  static double getAngleOf(double angle, const CWyDatabase* pDb);
  static double getRevAngleOf(double angle, bool clockwise, double base);
  static double getRevAngleOf(double angle, const CWyDatabase* pDb);
  // An absolute angle measured from the base in the drawing's sense.
  static double getRemAngleOf(double angle, bool clockwise, double base);
  static double getRemAngleOf(double angle, const CWyDatabase* pDb);

  // ---- Result-buffer text (documents/WyUtilsConvert.cpp)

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
  static int ConvertToString(CWyString& text, OdSmartPtr<OdResBuf> pChain,
                             const CWyUnitsFormatter* pFormatter, StringFormat format);

  // ---- Folder paths (documents/WyUtilsPaths.cpp)
  //
  // The folders the application stores at start with the Set...Path
  // functions below; empty until then.

  static CWyString applicationDirPath();
  static CWyString applicationFilePath();
  // The working folder, or the application folder while that is empty.
  static QString workingDirPath();

  // ---- Languages (documents/WyUtilsLanguage.cpp)

  // A Chinese system whose most preferred language is written in
  // traditional ("zh-Hant…") or simplified ("zh-Hans…") characters.
  static bool isChineseTraditional();
  static bool isChineseSimplified();
  // The process-wide manager, made on first use.
  static CWyLanguageManager* GetLanguageManager();
};

extern CWyString g_WorkingDirPath;
extern CWyString g_ApplicationDirPath;
extern CWyString g_ApplicationFilePath;

void SetWorkingDirPath(const CWyString& path);
void SetApplicationDirPath(const CWyString& path);
void SetApplicationFilePath(const CWyString& path);
