// CWyUtils: the library's static helpers over drawings, names, geometry and
// the application. Each family of helpers is defined in a source file named
// after the family (documents/WyUtilsAngles.cpp, ...). Families that a lower
// subsystem needs are declared there, in the bases CWyUtilsCore (core) and
// CWyUtilsServices (services), so that includes only run down the layers.
// Add a family as a section of the lowest class whose subsystem uses it.
#pragma once
#include "gi/ShxFont.h"
#include "root/OdTypes.h"
#include "root/SmartPtr.h"
#include "services/utils/WyUtilsServices.h"

#include <QtCore/QMap>

class CWyDatabase;
class CWyString;
class CWyTTFStyle;
class OdDbDatabase;
class OdDbVisualStyle;
class OdRxObject;
class OdString;
class QIcon;
class QPoint;
class QString;
class QWidget;

class CWyUtils : public CWyUtilsServices
{
public:
  virtual ~CWyUtils();

  // ---- Angle conventions (documents/WyUtilsAngles.cpp)
  //
  // The conventions themselves are CWyUtilsCore's; the database forms read
  // sense and base from the drawing and give 0.0 for a null database.

  using CWyUtilsCore::getAngleOf;
  using CWyUtilsCore::getOrientationOf;
  using CWyUtilsCore::getRemAngleOf;
  using CWyUtilsCore::getRevAngleOf;
  using CWyUtilsCore::getRevOrientationOf;

  // Radians from a value in the angular unit code of AUNITS: 0, 1 and 4
  // degrees, 2 grads, 3 radians. 5100, or -5001 for a null result or an
  // unknown unit code (nothing is written then).
  [[nodiscard]] static int ConvertAngle(double* result, double value, int units);
  static double getOrientationOf(double angle, const CWyDatabase* pDb);
  static double getRevOrientationOf(double angle, const CWyDatabase* pDb);
  static double getAngleOf(double angle, const CWyDatabase* pDb);
  static double getRevAngleOf(double angle, const CWyDatabase* pDb);
  static double getRemAngleOf(double angle, const CWyDatabase* pDb);

  // ---- Fonts (documents/WyUtilsFonts.cpp)

  // A font name of a text style (trimmed) as an installed TrueType style,
  // tried as a file, a full font name and with ".ttf" and ".ttc" appended; or,
  // unless it names a ".ttf" or ".ttc", as an SHX file that the application
  // finds next to database (which may be null), with ".shx" appended when
  // that is what was found. resolvedName is the style's file name or the SHX
  // font name, not a path; false leaves a null style and an empty name.
  static bool ResolveFontName(const CWyString& name, const CWyTTFStyle*& style,
                              CWyString& resolvedName, const OdRxObject* database);

  // Results of ValidateFontType.
  enum FontValidation
  {
    kFontSuits = 0,
    kFontMissing = 1,
    kFontUnsuited = 2
  };

  // The file is a compiled shape file: its first 20 bytes (fewer in a
  // shorter file) contain "shape" and its font has no shape 0. False when
  // the file does not open or holds no SHX font.
  static bool IsShapeFile(const CWyString& path);
  // The kind of font the file holds: TrueType by a "ttf" or "ttc" suffix
  // (any case) without opening it, else a shape file, a big font or an SHX
  // text font by content; kFontTypeUnknown when no SHX font opens from it.
  static OdFontType GetFontType(const CWyString& path);
  // Whether the file suits a text style's font of the type. A TrueType or
  // SHX text font named "*.ttf" suits at once; a TrueType type named
  // "*.shx" is checked as an SHX text font, with another suffix it does not
  // suit. A missing file is kFontMissing; errors of the font loader count as
  // unsuited.
  static int ValidateFontType(OdFontType type, const CWyString& path);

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

  static QMap<CWyString, CommandMode> m_RestrictedCommands;

  // ---- Names of database records (documents/WyUtilsNames.cpp)

  // Not empty, at most 255 characters, not only blanks, and none of
  // < > / \ " : ; ? * | , = `.
  static bool IsValidBlockName(const CWyString& name);
  // The same characters, 1 to 31 of them, and no blank.
  static bool IsValidMLStyleName(const CWyString& name);

  // ---- Icons (views/ui/WyUtilsIcons.cpp)

  // The pictures of the shared user interface by number, 0 to 154, each in a
  // dark and a light set.
  enum IconID : OdInt32
  {
    kFirstIcon = 0,
    kLastIcon = 154
  };
  // The picture in the set in force at the pixel size; an empty icon for a
  // number outside the table. With hostFlagOnly the host's dark-interface
  // flag alone picks the set, else a dark theme does too.
  static QIcon GetIcon(IconID id, int size, bool hostFlagOnly = false);
  // Through the icon handler, with the colours inverted on request; in a
  // light theme a ".png" loads directly, scaled by dpiFactor().
  static QIcon LoadIconFromResource(const QString& path, int size, bool invert);
  // The resource path of the picture in the dark or the light set; empty for
  // a number outside the table.
  static QString GetIconPath(IconID id, bool dark);

  // ---- Interface sizes, resolution and pinned entries (views/ui/WyUtilsTheme.cpp)

  // Sends a polish event to the widget, then to its widget children, depth
  // first; nothing for null.
  static void PolishWidget(QWidget* w);
  // Pixel sizes from the current profile's interface sizes; 20, 20 and 32
  // without them.
  static int GetToolbarsIconSize();
  static int GetRibbonSmallButtonSize();
  static int GetRibbonBigButtonSize();
  // The main window's screen (the primary screen without one) in whole
  // logical dots per inch; 72 without a screen.
  static int defaultDpiX();
  // 1.0 with Qt's high-DPI scaling, else defaultDpiX() / 72.
  static double dpiFactor();
  static double dpiScaled(double v);
  // The device pixel ratio of the screen the widget shows on.
  static double GetDpiForMonitor(QWidget* w);
  // The application's pinned entries, held for it.
  static void SetPinnedList(QMap<QString, bool> list);
  static void clearPinnedList();
  static QMap<QString, bool> GetPinnedList();
  static QMap<QString, bool> m_PinnedList;
};
