/*
 * Finds the help book through the keys of the information file and hands its start page, with any
 * anchor as the URL fragment, to the desktop's URL handler. Nothing is kept between calls: paths
 * and keys are worked out anew at every use. A help id is first turned into an anchor name and
 * then takes the same way as an anchor given by the caller. Problems end in a message box or a log
 * line; the functions that open help return nothing.
 */
#include "platform/WyHelpMacNative.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "core/WyString.h"
#include "services/utils/WyUtilsServices.h"

// Filled in by the build; the placeholder stands while it is not.
#ifndef HALDEMOR_BUILD_VERSION
#define HALDEMOR_BUILD_VERSION "%BUILD%"
#endif

namespace
{
// The order decides which missing key is reported, since the check ends at the first one.
const char* const kRequiredKeys[] = {"CFBundleIdentifier", "CFBundleVersion", "CFBundleHelpBookName",
                                     "CFBundleHelpBookFolder"};

QString ContentsPath()
{
  QString binaries = CWyUtilsServices::applicationDirPath();
  if (binaries.isEmpty())
    binaries = QCoreApplication::applicationDirPath();
  // Folds the last folder away as text: /opt/app/bin/.. becomes /opt/app.
  return QDir::cleanPath(binaries + QStringLiteral("/.."));
}

QString ResourcePath()
{
  return ContentsPath() + QStringLiteral("/Resources");
}

// The information file of the application; its keys read as empty when it
// is missing.
QString Info(const char* key)
{
  const QSettings info(ContentsPath() + QStringLiteral("/Info.ini"), QSettings::IniFormat);
  return info.value(QLatin1String(key)).toString();
}

QString BookPath()
{
  return ResourcePath() + QLatin1Char('/') + Info("CFBundleHelpBookFolder");
}

void Alert(const QString& message, const QString& details)
{
  QMessageBox box(QMessageBox::Warning, QString(), message);
  box.setInformativeText(details);
  box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
  // Blocks until the user closes the box; the lookup goes on after that.
  box.exec();
}

// The first problem of the help configuration is shown; nothing stops.
void CheckConfiguration()
{
  for (const char* key : kRequiredKeys)
    if (Info(key).isEmpty())
      return Alert(QStringLiteral("Help configuration error."),
                   QStringLiteral("%1 missing in Info.plist.").arg(QLatin1String(key)));
  // Both parts are non-empty here: identifier org.example.cad and version 7.2 require the name
  // org.example.cad-7.2.help.
  const QString expected =
      QStringLiteral("%1-%2.help").arg(Info("CFBundleIdentifier"), Info("CFBundleVersion"));
  if (Info("CFBundleHelpBookName") != expected)
    return Alert(QStringLiteral("The Help Book name is wrong."), expected);
  // With an empty folder key this would test the Resources folder itself; the loop above has ruled
  // that out.
  if (!QFileInfo(BookPath()).isDir())
    Alert(QStringLiteral("The Help Book is missing."), BookPath());
}

// The application's help books are those its information file names.
void RegisterBooks()
{
  if (!QFileInfo::exists(ContentsPath() + QStringLiteral("/Info.ini")))
    qWarning("Failed to register help books in %s", qPrintable(ContentsPath()));
}

// Opens the book's start page, at the anchor when there is one; false when
// the book has no start page.
bool OpenPage(const QString& anchor)
{
  const QString page = BookPath() + QStringLiteral("/index.html");
  if (!QFileInfo(page).isFile())
    return false;
  // The anchor must be set as a fragment: in the file path, its # would be encoded as part of the
  // name.
  QUrl url = QUrl::fromLocalFile(page);
  if (!anchor.isEmpty())
    url.setFragment(anchor);
  return QDesktopServices::openUrl(url);
}

void LookupAnchor(const QString& anchor)
{
  CheckConfiguration();
  if (!OpenPage(anchor))
    qWarning("Failed to find anchor: %s", qPrintable(anchor));
}
} // namespace

QString NWyHelpMacNative::languageCode(const QString& preferred)
{
  if (preferred.startsWith(QLatin1String("zh-Hans")))
    return QStringLiteral("zh_CN");
  if (preferred.startsWith(QLatin1String("zh-Hant")))
    return QStringLiteral("zh_TW");
  // de-CH has its dash at 2 and gives de; de has none (-1) and stays whole, as does x-test with
  // its dash at 1. zh-TW, which names no script, gives zh.
  const int dash = preferred.indexOf(QLatin1Char('-'));
  return dash >= 2 ? preferred.left(dash) : preferred;
}

QString NWyHelpMacNative::anchorName(int id, const QString& folderExt, const QString& language,
                                     const QString& buildVersion)
{
  // A build version of 7.2 beta counts as 7.2; with extension Help, language de and id 42 the
  // result is ANCHOR_Help_de_v7.2_ID42.
  const QString version = buildVersion.startsWith(QLatin1String("%BUILD%"))
                              ? QStringLiteral("0.0.0")
                              : buildVersion.section(QLatin1Char(' '), 0, 0);
  const QString page = id == kWelcomeId ? QStringLiteral("WELCOME") : QString::number(id);
  return QStringLiteral("ANCHOR_") + folderExt + QLatin1Char('_') + language + QStringLiteral("_v") +
         version + QStringLiteral("_ID") + page;
}

QString NWyHelpMacNative::anchorOf(int id)
{
  // Only the first, most preferred language counts; an empty list leaves the language part empty.
  const QStringList preferred = QLocale::system().uiLanguages();
  return anchorName(id, Info("CFBundleHelpBookFolderExt"),
                    languageCode(preferred.isEmpty() ? QString() : preferred.first()),
                    QString::fromLatin1(HALDEMOR_BUILD_VERSION));
}

QString NWyHelpMacNative::helpBookRoot()
{
  // BookPath is not empty even without the key, so the key itself is tested.
  return Info("CFBundleHelpBookFolder").isEmpty() ? QString() : BookPath();
}

void NWyHelpMacNative::help_open_welcome()
{
  RegisterBooks();
  CheckConfiguration();
  if (!OpenPage(QString()))
    qWarning("Failed to open help book: %s", qPrintable(Info("CFBundleHelpBookName")));
}

void NWyHelpMacNative::help_open_id(int id, bool)
{
  if (id == kWelcomeId)
    return help_open_welcome();
  RegisterBooks();
  LookupAnchor(anchorOf(id));
}

void NWyHelpMacNative::setAnchorInPrintPanel(void* panel, int id)
{
  const QString anchor = anchorOf(id);
  qWarning("setAnchorInPrintPanel: anchor = %s", qPrintable(anchor));
  // The pointer must have been converted from a QObject pointer, as the cast back checks and
  // adjusts nothing.
  if (panel)
    static_cast<QObject*>(panel)->setProperty("helpAnchor", anchor);
}

void NWyHelpMacNative::openHelpAnchor(const QString& anchor, const QString& book)
{
  qWarning("openHelpAnchor: %s in %s", qPrintable(anchor), qPrintable(book));
  LookupAnchor(anchor);
}
