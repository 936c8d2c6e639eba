#include "platform/WyMacDocumentController.h"

#include <unistd.h>

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/WyUtilsMacNative.h"

namespace
{
const char kRecentKey[] = "recentdocuments/files";
const char kExcludedFolder[] = "/Library/Application Support";
const int kProcessNotFound = -600;

bool& bookmarksEnabled()
{
  static bool enabled = false;
  return enabled;
}

void store(const QStringList& paths) { QSettings().setValue(kRecentKey, paths); }

bool isFloating(const QWidget* pWidget)
{
  return pWidget->windowType() == Qt::Tool ||
         pWidget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
} // namespace

WyMacDocumentController* WyMacDocumentController::sharedDocumentController()
{
  static WyMacDocumentController theController;
  return &theController;
}

void WyMacDocumentController::noteNewRecentDocumentURL(const QString& path)
{
  if (!canBeRecentDocument(path))
    return;
  QStringList paths = urlsForRecentDocuments();
  paths.removeAll(path);
  paths.prepend(path);
  store(paths.mid(0, kMaxRecentDocuments));
}

QStringList WyMacDocumentController::urlsForRecentDocuments() const
{
  return QSettings().value(kRecentKey).toStringList();
}

bool WyMacDocumentController::hasFile(const QString& path) const
{
  return urlsForRecentDocuments().contains(path);
}

void WyMacDocumentController::clearRecentDocuments() { QSettings().remove(kRecentKey); }

bool canBeRecentDocument(const QString& path)
{
  static const QStringList kSuffixes = {"dwg", "dwt", "dxf"};
  return kSuffixes.contains(QFileInfo(path).suffix().toLower()) && !path.contains(kExcludedFolder);
}

void WyMacDocumentControllerNoteNewDocument(const QString& path)
{
  WyMacDocumentController::sharedDocumentController()->noteNewRecentDocumentURL(path);
}

QStringList& WyMacRecentDocuments()
{
  static QStringList documents;
  documents.clear();
  for (const QString& path :
       WyMacDocumentController::sharedDocumentController()->urlsForRecentDocuments())
    if (canBeRecentDocument(path))
      documents.append(path);
  return documents;
}

void WyMacDockMenuRemoveRecentDocuments() {}

void* StartAccessingSecurityScopedResource(const char*) { return nullptr; }

void StopAccessingSecurityScopedResource(void*) {}

bool IsSecurityScopedBookmarksEnabled() { return bookmarksEnabled(); }

void SetSecurityScopedBookmarksEnabled(bool enabled) { bookmarksEnabled() = enabled; }

QList<QWidget*> HideFloatingWindows()
{
  QList<QWidget*> hidden;
  for (QWidget* pWidget : QApplication::topLevelWidgets())
    if (pWidget->isVisible() && isFloating(pWidget))
    {
      hidden.append(pWidget);
      pWidget->hide();
    }
  return hidden;
}

void ShowFloatingWindows(QList<QWidget*>& windows)
{
  while (!windows.isEmpty())
    windows.takeLast()->show();
}

int cocoa_processMakeFront(int pid)
{
  if (pid != int(::getpid()))
    return kProcessNotFound;
  CWyUtilsMacNative::ShowHideThisProcess(true);
  return 0;
}
