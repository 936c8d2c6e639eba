/*
 * Gathers application-wide queries and services: the active viewport's render mode, restricted
 * command names, the plot flag, database loading, unit format codes and the performance log. The
 * render-mode tests share one helper that reads the active document. Loading and logging both work
 * through the host's runtime flag word: loading adds bits to it for the length of one read, while
 * logging only tests its top bit. The command map is defined empty and SetRestrictedCommands()
 * fills it, so that call has to come before IsRestrictedCommand() can find a name. The plot flag,
 * the log switches and the open log file are statics shared by the whole process.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include <QtCore/QDateTime>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include "core/WyString.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "db/objects/DbVisualStyle.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "documents/WyHostAppServices.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/resources/WyResources.h"

QMap<CWyString, CWyUtilsDocuments::CommandMode> CWyUtilsDocuments::m_RestrictedCommands;

namespace
{
// Does not count: one unsetPlotContext() ends the context however many times it was set.
bool s_bPlotContext = false;

constexpr OdInt32 kPartialLoadBit = 1 << 2;
constexpr OdInt32 kPartialLoadRequestBit = 1 << 23;
// Bit 31 is the sign bit of a signed 32-bit word, so the mask is unsigned and the flag word is
// cast to unsigned before the test.
constexpr OdUInt32 kPerformanceLogBit = 1u << 31;

// The render mode of the active document's viewport, read through the kind
// of object the layout uses for it (the checked conversion throws for any
// other); none without a document or database.
std::optional<int> activeRenderMode()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  CWyDatabase* pDb = pDocument ? pDocument->GetDatabase() : nullptr;
  if (!pDb)
    return std::nullopt;
  // safeOpenObject() throws when the viewport cannot be opened, so an empty result means no
  // document or database, not a failed open.
  const OdDbObjectPtr pObject = pDb->GetActiveViewportId(OdDbObjectId::kNull).safeOpenObject();
  if (pDb->IsModelLayoutActive())
    return OdDbViewportTableRecordPtr(pObject)->renderMode();
  return OdDbViewportPtr(pObject)->renderMode();
}

// Null while the system services are not available; callers test the result before touching the
// flags.
CWyHostAppServices* hostAppServices()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetHostAppServices() : nullptr;
}

// Puts the host option word back when it goes, so that a read that throws
// does not leave the partial-load bits behind.
class OptionWordRestorer
{
public:
  // Reads the flag word at construction, so it must be created before the flags are changed. The
  // services object has to outlive it.
  explicit OptionWordRestorer(CWyHostAppServices& services)
    : m_services(services), m_nSaved(services.GetRuntimeFlags())
  {
  }
  // Writes the whole word back, so changes made to other bits in the meantime are undone too.
  ~OptionWordRestorer() { m_services.SetRuntimeFlags(m_nSaved); }
  OptionWordRestorer(const OptionWordRestorer&) = delete;
  OptionWordRestorer& operator=(const OptionWordRestorer&) = delete;

  OdInt32 saved() const { return m_nSaved; }

private:
  CWyHostAppServices& m_services;
  const OdInt32 m_nSaved;
};

// The folder of the performance log. The user profile has no operation for
// it yet, so the log goes to the application's working folder.
// The current profile's folder; the working folder without a profile.
QString performanceLogFolder()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyFileLocations* pLocations = pProfile ? pProfile->GetFileLocations() : nullptr;
  return pLocations ? QString(pLocations->GetUserProfileFolder()) : QString(CWyUtilsDocuments::workingDirPath());
}

class CWyLogFile : public std::ofstream
{
public:
  explicit CWyLogFile(const QString& path)
    : std::ofstream(path.toUtf8().constData(), std::ios::out | std::ios::app)
  {
  }
  ~CWyLogFile() override { close(); }
};

// Handed out by reference so that WyLogger() can fill the empty pointer on its first line; the
// file then stays open for later lines.
std::shared_ptr<CWyLogFile>& performanceLog()
{
  static std::shared_ptr<CWyLogFile> s_pLog;
  return s_pLog;
}

// The length is passed along, so the conversion does not depend on finding a terminator.
QString toQString(const OdString& text)
{
  return QString::fromWCharArray(text.c_str(), text.getLength());
}

// The initializer list does not own its names. They last because the table below is a
// namespace-scope aggregate; a group copied out of a temporary would be left pointing at dead
// storage.
struct RestrictedGroup
{
  CWyUtilsDocuments::CommandMode mode;
  std::initializer_list<const wchar_t*> names;
};

// Each string is a complete lookup key, options included: "_CBELEMENT _LINEAR" is listed, but
// "_CBELEMENT" alone is not and so is not restricted.
const RestrictedGroup kRestrictedCommands[] = {
  {CWyUtilsDocuments::kRestrictedMode1,
   {L"_CBELEMENT _LINEAR", L"_CBELEMENT _POINT", L"_CBELEMENT _POLAR", L"_CBELEMENT _XY",
    L"_CBELEMENT _ROTATION", L"_CBELEMENT _ALIGNMENT", L"_CBELEMENT _MIRROR",
    L"_CBELEMENT _VISIBILITY", L"_CBELEMENT _TABLE", L"_CBELEMENT _BASE", L"_CBACTIVITY",
    L"_CBACTIVITYTOOL", L"_CBACTIVITYTOOL _MOVE", L"_CBACTIVITYTOOL _SCALE",
    L"_CBACTIVITYTOOL _STRETCH", L"_CBACTIVITYTOOL _POLAR", L"_CBACTIVITYTOOL _ROTATE",
    L"_CBACTIVITYTOOL _MIRROR", L"_CBACTIVITYTOOL _PATTERN", L"_CBACTIVITYTOOL _TABLE",
    L"_CBSHOW _CURRENT", L"_CBHIDE _CURRENT", L"_CBELEMENTSET _POINT _MOVE",
    L"_CBELEMENTSET _LINEAR _MOVE _SINGLE", L"_CBELEMENTSET _LINEAR _STRETCH _SINGLE",
    L"_CBELEMENTSET _LINEAR _PATTERN", L"_CBELEMENTSET _LINEAR _MOVE _PAIR",
    L"_CBELEMENTSET _LINEAR _STRETCH _PAIR", L"_CBELEMENTSET _POLAR _MOVE _SINGLE",
    L"_CBELEMENTSET _POLAR _STRETCH _SINGLE", L"_CBELEMENTSET _POLAR _PATTERN",
    L"_CBELEMENTSET _POLAR _MOVE _PAIR", L"_CBELEMENTSET _POLAR _STRETCH _PAIR",
    L"_CBELEMENTSET _XY _MOVE _SINGLE", L"_CBELEMENTSET _XY _MOVE _PAIR",
    L"_CBELEMENTSET _XY _MOVE _BOX", L"_CBELEMENTSET _XY _STRETCH _BOX",
    L"_CBELEMENTSET _XY _PATTERN", L"_CBELEMENTSET _ROTATION", L"_CBELEMENTSET _MIRROR",
    L"_CBELEMENTSET _VISIBILITY", L"_CBELEMENTSET _TABLE", L"_CBTESTBLOCK", L"_CBTESTCLOSE",
    L"_CBCLOSE", L"_CBSAVE", L"_CBSAVEAS", L"_CBELEMENTEDIT", L"_CBELEMENTSET", L"_CBSHOW",
    L"_CBVISIBILITY", L"_CBCYCLEORDER", L"_CBVALUETABLE"}},
  {CWyUtilsDocuments::kRestrictedMode2, {L"_EDITBASEPOINT", L"_CLOSECOMPONENT", L"_CHANGEELEMENTS"}},
  {CWyUtilsDocuments::kRestrictedMode3,
   {L"_MODELMODE", L"_SHEETMODE", L"_VIEWPORTLAYER", L"_VIEWPORT", L"_VIEWPORTALERT",
    L"_CLIPVIEWPORT", L"_VPMAX", L"_VPMIN"}}};

// Inserts "%pr" and the precision after a units code and its digit.
void insertPrecision(QString& format, int unitsAt, int precision)
{
  // Four characters are the three of the units code and one digit: "%lu2" at 0 gives position 4.
  // The minimum keeps the position inside a text that ends before the digit.
  const int at = qMin(unitsAt + 4, format.size());
  format.insert(at, QStringLiteral("%pr") + QString::number(precision));
}
} // namespace

// The style's type is an index into the table, for example type 0 gives mode 3 and type 4 gives
// mode 0. A null style gives 0; a type outside 0 to 6 gives 6 or 7, depending on the flag.
int CWyUtilsDocuments::VisualStyleToRenderMode(OdSmartPtr<OdDbVisualStyle> style, bool flag)
{
  static const int kModes[] = {3, 5, 4, 6, 0, 1, 2};
  if (style.isNull())
    return 0;
  const OdInt32 type = style->type();
  if (type >= 0 && type < static_cast<OdInt32>(sizeof(kModes) / sizeof(kModes[0])))
    return kModes[type];
  return flag ? 6 : 7;
}

// Modes 0 and 1 do not count as shading, and neither does the absence of an active document.
bool CWyUtilsDocuments::isRendermodeShading()
{
  const std::optional<int> mode = activeRenderMode();
  return mode && *mode > 1;
}

bool CWyUtilsDocuments::isRendermode2DWireframe()
{
  const std::optional<int> mode = activeRenderMode();
  return mode && *mode == 0;
}

bool CWyUtilsDocuments::isDynamicUcsEnabled()
{
  return WyFeatureAcis();
}

// The value is ignored unless set is true; either way the current state of the switch is returned.
bool CWyUtilsDocuments::HandleARXLogs(bool value, bool set)
{
  static bool s_bSwitch = false;
  if (set)
    s_bSwitch = value;
  return s_bSwitch;
}

// Answers false on the first call and true on later ones, because asking is what marks the check
// as done.
bool CWyUtilsDocuments::CheckARXLogs()
{
  static bool s_bRead = false;
  const bool bWasRead = s_bRead;
  s_bRead = true;
  return bWasRead;
}

// Clears first, so it can be called again. A name listed in two groups would keep the mode of the
// later one.
void CWyUtilsDocuments::SetRestrictedCommands()
{
  m_RestrictedCommands.clear();
  for (const RestrictedGroup& group : kRestrictedCommands)
    for (const wchar_t* name : group.names)
      m_RestrictedCommands.insert(CWyString(name), group.mode);
}

// The mode is written on failure as well, as kNotRestricted. constFind() looks without inserting,
// so unknown names do not grow the map.
bool CWyUtilsDocuments::IsRestrictedCommand(const CWyString& name, CommandMode& mode)
{
  const auto found = m_RestrictedCommands.constFind(name);
  mode = found == m_RestrictedCommands.constEnd() ? kNotRestricted : found.value();
  return mode != kNotRestricted;
}

OdSmartPtr<CWyDatabase> CWyUtilsDocuments::loadDbPartialy(const CWyString& fileName, bool flag,
                                                 bool useOpenDocument)
{
  CWySystemServices* pServices = GetWySystemServices();
  if (useOpenDocument)
  {
    CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
    // An open document hands out its live database, with whatever edits it holds, and the file is
    // not read again.
    if (CWyDocument* pDocument = pManager ? pManager->GetDocumentOfFile(fileName) : nullptr)
      return pDocument->GetDatabase();
  }
  CWyHostAppServices* pHost = hostAppServices();
  if (!pHost)
    return OdSmartPtr<CWyDatabase>();
  // Declared before the flags change so that it holds the untouched word; it is destroyed after
  // readFile() has produced the result, so the bits stay set for the entire read.
  const OptionWordRestorer restorer(*pHost);
  pHost->SetRuntimeFlags(restorer.saved() | kPartialLoadBit | (flag ? kPartialLoadRequestBit : 0));
  return OdSmartPtr<CWyDatabase>(pHost->readFile(fileName, false, true, 0x40, OdString::kEmpty));
}

// Completes a units format from the drawing's settings. With LUNITS 2 and LUPREC 4, "%lu6" becomes
// "%lu2" and then "%lu2%pr4". A text without either units code gets "%lu2%pr6" appended. Without a
// database, or with "%sn" in it, the format stays as it was.
void CWyUtilsDocuments::fixPrecision(OdString& format, OdDbDatabase* db)
{
  if (!db)
    return;
  QString text = toQString(format);
  if (text.contains(QLatin1String("%sn")))
    return;
  // The codes 6 and 5 stand for the drawing's current units and must be resolved before the
  // precision is placed, as that step counts on the digit being there. When both occur, only the
  // linear one is replaced.
  if (text.contains(QLatin1String("%lu6")))
    text.replace(QLatin1String("%lu6"), QStringLiteral("%lu") + QString::number(db->getLUNITS()));
  else if (text.contains(QLatin1String("%au5")))
    text.replace(QLatin1String("%au5"), QStringLiteral("%au") + QString::number(db->getAUNITS()));
  // A precision already given in the text wins over the drawing's.
  if (!text.contains(QLatin1String("%pr")))
  {
    const int lu = text.indexOf(QLatin1String("%lu"));
    const int au = text.indexOf(QLatin1String("%au"));
    if (lu >= 0)
      insertPrecision(text, lu, db->getLUPREC());
    else if (au >= 0)
      insertPrecision(text, au, db->getAUPREC());
    else
      text += QLatin1String("%lu2%pr6");
  }
  format = CWyString(text);
}

void CWyUtilsDocuments::WyLogger(QString a, QString b, QString c)
{
  const CWyHostAppServices* pHost = hostAppServices();
  if (!pHost || (static_cast<OdUInt32>(pHost->GetRuntimeFlags()) & kPerformanceLogBit) == 0)
    return;
  // A reference, so the file created here is stored in the shared static. The folder is therefore
  // settled by the first logged line; a later change of profile does not move the log.
  std::shared_ptr<CWyLogFile>& pLog = performanceLog();
  if (!pLog)
    pLog = std::make_shared<CWyLogFile>(performanceLogFolder() + QStringLiteral("/PerformanceTest.log"));
  // The four values go in through a single arg() call, so a "%1" inside a caller's text is not
  // taken for a placeholder.
  const QString line = QStringLiteral("[%1 | %2 | %3 | %4]\n")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd hh:mm:ss.zzz")),
                              a, b, c);
  *pLog << line.toUtf8().constData();
}

void CWyUtilsDocuments::setPlotContext()
{
  s_bPlotContext = true;
}

void CWyUtilsDocuments::unsetPlotContext()
{
  s_bPlotContext = false;
}

bool CWyUtilsDocuments::isPlotContext()
{
  return s_bPlotContext;
}

