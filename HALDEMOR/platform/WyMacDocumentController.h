// Recent documents: the drawings the user opened lately, newest first. Linux
// keeps no such list for applications, so the application keeps its own in
// its settings, with the filter of the macOS build: only drawings (dwg, dwt,
// dxf) and nothing below an application-support folder, and shows it in an
// "Open Recent" submenu of the main window's File menu. There is no sandbox
// here, so the security-scoped calls do nothing, and no Dock menu.
#pragma once
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "HaldemorExport.h"

class QWidget;

// The list itself, stored under "recentdocuments"/"files" of the
// application's settings and read afresh on each call.
class HALDEMOR_EXPORT WyMacDocumentController
{
public:
  // The most entries the list keeps; older ones drop off.
  static constexpr int kMaxRecentDocuments = 10;

  // The one controller of the process.
  static WyMacDocumentController* sharedDocumentController();

  // Puts the path at the head of the list (moving it there when it is listed
  // already) when it is a drawing outside the application-support folders.
  void noteNewRecentDocumentURL(const QString& path);
  // The stored list, newest first.
  QStringList urlsForRecentDocuments() const;
  // Whether the list holds exactly this path.
  bool hasFile(const QString& path) const;
  void clearRecentDocuments();

private:
  WyMacDocumentController() = default;
};

// A path whose lower-cased suffix is "dwg", "dwt" or "dxf" and that does not
// contain "/Library/Application Support". Paths below the home folder are
// welcome: the macOS rule against them is about the sandbox's container.
HALDEMOR_EXPORT bool canBeRecentDocument(const QString& path);
// Notes a file that was opened: it joins the list if it may.
HALDEMOR_EXPORT void WyMacDocumentControllerNoteNewDocument(const QString& path);
// The listed paths that canBeRecentDocument accepts, in the list's order;
// one list object, refilled by each call.
HALDEMOR_EXPORT QStringList& WyMacRecentDocuments();
// There is no Dock menu: nothing to do.
HALDEMOR_EXPORT void WyMacDockMenuRemoveRecentDocuments();

// Puts the "Open Recent" item at index 2 of the File menu (the second menu
// of the main window's menu bar), inserting it the first time. Until the
// application has given the File menu two items it tries again every half
// second. The submenu is filled each time it opens: the recent drawings,
// then "Clear Menu"; picking a drawing opens it through the document manager.
HALDEMOR_EXPORT void WyDocumentControllerUpdateRecentFiles();
// In half a second, makes every File menu item titled with a recent
// drawing's path open that drawing.
HALDEMOR_EXPORT void WyDocumentControllerUpdateRecentFilesActions();

// Security-scoped access exists only in the macOS sandbox: null, and nothing.
HALDEMOR_EXPORT void* StartAccessingSecurityScopedResource(const char* path);
HALDEMOR_EXPORT void StopAccessingSecurityScopedResource(void* token);

// Whether the application runs with security-scoped bookmarks: opened files
// then join the recent documents, and files outside the home folder are
// copied into it before use. Off unless the application turns it on.
HALDEMOR_EXPORT bool IsSecurityScopedBookmarksEnabled();
HALDEMOR_EXPORT void SetSecurityScopedBookmarksEnabled(bool enabled);

// Hides the visible floating windows (tool windows and windows that stay on
// top) and returns them in the order hidden.
HALDEMOR_EXPORT QList<QWidget*> HideFloatingWindows();
// Shows the windows again, the last hidden first, and empties the list.
HALDEMOR_EXPORT void ShowFloatingWindows(QList<QWidget*>& windows);
// Shows this process again if it was hidden: 0. No other process can be
// brought to the front here: -600, the answer for a process not found.
HALDEMOR_EXPORT int cocoa_processMakeFront(int pid);
