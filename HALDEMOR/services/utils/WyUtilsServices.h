// CWyUtilsServices: the families of CWyUtils that the services themselves
// need: folder paths, languages, user-interface colours and style sheets,
// and the on-demand modeler. They live here so that services use them without
// reaching up to the documents subsystem; CWyUtils inherits them, so every
// caller still writes CWyUtils::....
#pragma once
#include "HaldemorExport.h"
#include "core/WyUtilsCore.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"

class CWyLanguageManager;
class CWyString;
class QByteArray;
class QColor;
class QPoint;
class QString;
class QWidget;

class HALDEMOR_EXPORT CWyUtilsServices : public CWyUtilsCore
{
public:
  // ---- Folder paths (services/utils/WyUtilsPaths.cpp)
  //
  // The folders the application stores at start with the Set...Path
  // functions below; empty until then.

  static CWyString applicationDirPath();
  static CWyString applicationFilePath();
  // The working folder, or the application folder while that is empty.
  static QString workingDirPath();

  // ---- Languages (services/utils/WyUtilsLanguage.cpp)

  // A Chinese system whose most preferred language is written in
  // traditional ("zh-Hant…") or simplified ("zh-Hans…") characters.
  static bool isChineseTraditional();
  static bool isChineseSimplified();
  // The process-wide manager, made on first use.
  static CWyLanguageManager* GetLanguageManager();

  // ---- Colours of the user-interface style (services/utils/WyUtilsColors.cpp)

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

  // ---- Dialog style sheets (services/utils/WyUtilsStyleSheets.cpp)

  // The dialog style sheets of the theme beside the application: the common
  // dialog_<theme>.qss, then dialog_<theme>_<name>.qss; missing files add
  // nothing.
  static QString GetStyleSheet(const QString& name);
  // Applies GetStyleSheet(name) unless the widget is null or the text empty.
  static void SetStyleSheet(QWidget* widget, const QString& name);

  // ---- Screens and saved bytes of dialogs (services/utils/WyUtilsDialogs.cpp)

  // Inside any screen's geometry, edges included.
  static bool isPointOnVisibleScreen(const QPoint& point);
  static QByteArray ConvertToByteArray(const OdBinaryData& data);
  static OdBinaryData ConvertToBinaryData(const QByteArray& bytes);

  // ---- On-demand modules (services/utils/WyUtilsModules.cpp)

  // Loads "ModelerGeometry", then "Wy3DSolid" when the configuration has the
  // ACIS feature and "WyDummy3DSolid" otherwise, and installs that module's
  // extension with SetWyOstrelModelerExtension. Nothing is installed when the
  // module is missing; a module of the wrong class throws
  // OdError_NotThatKindOfClass. The installed module is kept loaded.
  static void LoadModeler();
};

HALDEMOR_EXPORT extern CWyString g_WorkingDirPath;
HALDEMOR_EXPORT extern CWyString g_ApplicationDirPath;
HALDEMOR_EXPORT extern CWyString g_ApplicationFilePath;

HALDEMOR_EXPORT void SetWorkingDirPath(const CWyString& path);
HALDEMOR_EXPORT void SetApplicationDirPath(const CWyString& path);
HALDEMOR_EXPORT void SetApplicationFilePath(const CWyString& path);
