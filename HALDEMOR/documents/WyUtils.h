// CWyUtils: the library's static helpers over drawings, names, geometry and
// the application. The class is declared here once; each family of helpers is
// defined with the subsystem of its theme, in a source file named after the
// family (documents/WyUtilsAngles.cpp, documents/WyUtilsPaths.cpp, ...).
// Add a family as a section of this class and a source file of its own.
#pragma once
#include "root/OdTypes.h"
#include "root/SmartPtr.h"

#include <QtCore/QMap>

class CWyDatabase;
class CWyLanguageManager;
class CWyString;
class CWyUnitsFormatter;
class OdDbDatabase;
class OdDbVisualStyle;
class OdResBuf;
class OdString;
class QColor;
class QPoint;
class QString;
class QWidget;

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

  // ---- Colours of the user-interface style (views/WyUtilsColors.cpp)

  // The roles of the style's fixed colours; the same in every theme.
  enum UIVantorStyleColorRole : OdInt32
  {
    kVantorColorRole0 = 0,
    kVantorColorRole1 = 1,
    kVantorColorRole2 = 2,
    kVantorColorRole3 = 3,
    kVantorColorRole4 = 4,
    kVantorColorRole5 = 5,
    kVantorColorRole6 = 6,
    kVantorColorRole7 = 7,
    kVantorColorRole8 = 8
  };
  // Opaque; black for role 8 and any role without a colour of its own.
  static QColor GetVantorColor(UIVantorStyleColorRole role);

  // ---- The application as a whole (documents/WyUtilsApplication.cpp)

  // How a restricted command runs; 0 for a command outside the table, the
  // meanings of 1 to 3 are the application's.
  enum CommandMode
  {
    kNotRestricted = 0,
    kRestrictedMode1 = 1,
    kRestrictedMode2 = 2,
    kRestrictedMode3 = 3
  };

  // The render mode of a visual style: types 0..6 map to 3, 5, 4, 6, 0, 1, 2,
  // any other type to 7 (6 with flag set); 0 for an empty pointer.
  static int VisualStyleToRenderMode(OdSmartPtr<OdDbVisualStyle> style, bool flag);
  // The render mode of the active viewport of the active document is above
  // 1, or is 0; false without a document or database. A viewport object of
  // the wrong kind throws OdError_NotThatKindOfClass.
  static bool isRendermodeShading();
  static bool isRendermode2DWireframe();
  // The configuration's ACIS feature; false without a configuration.
  static bool isDynamicUcsEnabled();
  // With set, stores value as the add-in log switch; answers the switch.
  static bool HandleARXLogs(bool value, bool set);
  // False on the first call of the process, true on every later one.
  static bool CheckARXLogs();

  // Fills the table of restricted commands anew (64 names with options).
  static void SetRestrictedCommands();
  // True and the name's mode for a name of the table (exact, case matters);
  // otherwise false and mode 0.
  static bool IsRestrictedCommand(const CWyString& name, CommandMode& mode);

  // The dialog style sheets of the theme beside the application: the common
  // dialog_<theme>.qss, then dialog_<theme>_<name>.qss; missing files add
  // nothing.
  static QString GetStyleSheet(const QString& name);
  // Applies GetStyleSheet(name) unless the widget is null or the text empty.
  static void SetStyleSheet(QWidget* widget, const QString& name);

  // The drawing partially loaded: the open document's database when asked to
  // use it and the file is open, else read by the host application services
  // with bit 2 (and with flag bit 23) of their option word set during the
  // read. The word is put back also when the read throws. Empty when the
  // read gives nothing.
  static OdSmartPtr<CWyDatabase> loadDbPartialy(const CWyString& fileName, bool flag,
                                                bool useOpenDocument);
  // Completes a field-code units format with the drawing's units and
  // precisions: %lu6 and %au5 take LUNITS and AUNITS, a precision %pr is
  // added after the units code (or %lu2%pr6 appended); formats with %sn or an
  // existing %pr keep the rest. A null database leaves the format alone.
  static void fixPrecision(OdString& format, OdDbDatabase* db);
  // While bit 31 of the host option word is set, appends
  // "[time | a | b | c]" to PerformanceTest.log.
  static void WyLogger(QString a, QString b, QString c);

  static void setPlotContext();
  static void unsetPlotContext();
  static bool isPlotContext();
  // Inside any screen's geometry, edges included.
  static bool isPointOnVisibleScreen(const QPoint& point);

  static QMap<CWyString, CommandMode> m_RestrictedCommands;

  // ---- On-demand modules (documents/WyUtilsModules.cpp)

  // Loads "ModelerGeometry", then "Wy3DSolid" when the configuration has the
  // ACIS feature and "WyDummy3DSolid" otherwise, and installs that module's
  // extension with SetWyOstrelModelerExtension. Nothing is installed when the
  // module is missing; a module of the wrong class throws
  // OdError_NotThatKindOfClass. The installed module is kept loaded.
  static void LoadModeler();
};

extern CWyString g_WorkingDirPath;
extern CWyString g_ApplicationDirPath;
extern CWyString g_ApplicationFilePath;

void SetWorkingDirPath(const CWyString& path);
void SetApplicationDirPath(const CWyString& path);
void SetApplicationFilePath(const CWyString& path);
