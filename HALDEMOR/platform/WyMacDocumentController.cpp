/*
 * Keeps the recent drawings in the application's settings and offers them in the File menu, and
 * hides or shows floating windows. The controller holds no data of its own: adding, listing and
 * clearing go straight to QSettings, so the menu, filled on each opening, shows the current list.
 * The File menu is looked up afresh through the system services each time, because it may not
 * exist yet or may still be empty at startup. Picking an entry ends in openDocument, which hands
 * the path to the document manager.
 */
#include "platform/WyMacDocumentController.h"

#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

#include "core/WyString.h"
#include "documents/WyDocumentManager.h"
#include "platform/WyUtilsMacNative.h"
#include "root/OdString.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const char kRecentKey[] = "recentdocuments/files";
const char kExcludedFolder[] = "/Library/Application Support";
const int kProcessNotFound = -600;

bool& bookmarksEnabled()
{
  // One flag behind a reference, read by the getter and written by the setter at the end of this
  // file.
  static bool enabled = false;
  return enabled;
}

void store(const QStringList& paths) { QSettings().setValue(kRecentKey, paths); }

const int kMenuRetryMs = 500;
const int kOpenRecentIndex = 2;

// The File menu: the submenu of the main window's second top-level menu.
QMenu* fileMenu()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  // qobject_cast passes null through, so the one test below covers missing services, a missing
  // frame and a window of another kind.
  auto* pWindow = qobject_cast<QMainWindow*>(pFrame ? pFrame->GetMainWindow() : nullptr);
  if (!pWindow)
    return nullptr;
  const QList<QAction*> menus = pWindow->menuBar()->actions();
  // Also null when the second entry is a plain action without a submenu; callers test only for
  // null.
  return menus.size() < 2 ? nullptr : menus[1]->menu();
}

QString openRecentTitle() { return QCoreApplication::translate("QObject", "Open Recent"); }

void openDocument(const QString& path)
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  if (!pManager)
    return;
  CWyOpenDocumentOptions options;
  options.m_nFlags = 0x20;
  options.m_nArg3 = 0xFFFFFFFF;
  (void)pManager->OpenDocument(CWyString(path), 0, options, OdString());
}

void addClearItem(QMenu* pMenu)
{
  const QString title = QCoreApplication::translate("QObject", "Clear Menu");
  // actions() returns a copy of the list, so removing from the menu inside the loop is allowed.
  // Dropping an earlier item by its title keeps "Clear Menu" single and last.
  for (QAction* pAction : pMenu->actions())
    if (pAction->text() == title)
      pMenu->removeAction(pAction);
  QObject::connect(pMenu->addAction(title), &QAction::triggered,
                   [] { WyMacDocumentController::sharedDocumentController()->clearRecentDocuments(); });
}

void fillRecentMenu(QMenu* pMenu)
{
  pMenu->clear();
  // Filtered again on display, since the settings may hold paths that the present rule refuses.
  // The path is captured by value because the action fires long after this loop.
  for (const QString& path : WyMacDocumentController::sharedDocumentController()->urlsForRecentDocuments())
    if (canBeRecentDocument(path))
      QObject::connect(pMenu->addAction(path), &QAction::triggered, [path] { openDocument(path); });
  addClearItem(pMenu);
}

QAction* actionTitled(QMenu* pMenu, const QString& title)
{
  for (QAction* pAction : pMenu->actions())
    if (pAction->text() == title)
      return pAction;
  return nullptr;
}

bool isFloating(const QWidget* pWidget)
{
  // Compares the whole window type: Qt::Tool is a combination of bits that a splash screen has
  // too, so a flag test would match both. Staying on top is a separate hint that a window of
  // another type can carry.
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
  // Removing before prepending keeps each path once: noting c in a, b, c gives c, a, b. An
  // eleventh path pushes out the oldest. The comparison is exact, so spellings that differ in case
  // count as two files.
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

void WyDocumentControllerUpdateRecentFiles()
{
  QMenu* pFile = fileMenu();
  if (!pFile)
    return;
  // The menu is still being filled. The retry runs the whole function again and looks the menu up
  // anew, so no menu pointer is kept across the wait; it stops if the File menu is gone by then.
  if (pFile->actions().size() < 2)
  {
    QTimer::singleShot(kMenuRetryMs, &WyDocumentControllerUpdateRecentFiles);
    return;
  }
  const QString title = openRecentTitle();
  QAction* pItem = actionTitled(pFile, title);
  if (!pItem)
  {
    auto* pRecent = new QMenu(title, pFile);
    // The submenu is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it.
    QObject::connect(pRecent, &QMenu::aboutToShow, pRecent, [pRecent] { fillRecentMenu(pRecent); });
    pItem = pRecent->menuAction();
  }
  else
    pFile->removeAction(pItem);
  // Read after the item was taken out, so the index counts only the other items: New, Open, Save
  // becomes New, Open, Open Recent, Save. With just two others there is no item at index 2, and
  // null appends at the end.
  const QList<QAction*> items = pFile->actions();
  pFile->insertAction(items.size() > kOpenRecentIndex ? items[kOpenRecentIndex] : nullptr, pItem);
}

void WyDocumentControllerUpdateRecentFilesActions()
{
  QTimer::singleShot(kMenuRetryMs, [] {
    // Looked up when the timer fires, so items added to the menu during the delay are included.
    QMenu* pFile = fileMenu();
    if (!pFile)
      return;
    const WyMacDocumentController* pController = WyMacDocumentController::sharedDocumentController();
    for (QAction* pAction : pFile->actions())
    {
      const QString path = pAction->text().trimmed();
      // Titles such as "Save" are not in the stored list and stay untouched.
      if (pController->hasFile(path))
        QObject::connect(pAction, &QAction::triggered, pAction, [path] { openDocument(path); },
                         Qt::UniqueConnection);
    }
  });
}

bool canBeRecentDocument(const QString& path)
{
  static const QStringList kSuffixes = {"dwg", "dwt", "dxf"};
  // The suffix is the text after the last dot: "Plan.DWG" is accepted, "plan.dwg.bak" is not. The
  // folder test is case-sensitive and matches anywhere in the path, so a user's own library folder
  // is excluded like the system's.
  return kSuffixes.contains(QFileInfo(path).suffix().toLower()) && !path.contains(kExcludedFolder);
}

void WyMacDocumentControllerNoteNewDocument(const QString& path)
{
  WyMacDocumentController::sharedDocumentController()->noteNewRecentDocumentURL(path);
}

QStringList& WyMacRecentDocuments()
{
  static QStringList documents;
  // Callers share this one object: a reference kept from an earlier call changes here, so copy the
  // list to keep its content.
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
  // Windows already hidden are left out, so ShowFloatingWindows does not bring up one that the
  // user had closed.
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
  // Taking from the end reverses the hiding order: A, B, C comes back as C, B, A. The list holds
  // plain pointers, so the windows must still exist at this point.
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
