// CWyDialog: the base of every dialog of the application and its plug-ins:
// the main window as default parent, the shared dialog style sheet, the help
// key, the position and size kept per dialog in the user's profile, the list
// of dialogs running modally, the drawing area's cursor while a dialog is
// shown and a word to the drawing when a dialog closes.
//
// CWyInputDialog gives Qt's input dialog the same parent and style, and
// CWyAppModalLock blocks the input of every window for its scope.
#pragma once
#include <memory>
#include <vector>

#include <QtGui/QCursor>
#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>

#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyDialog : public QDialog
{
  Q_OBJECT

public:
  // Posted to a static dialog to fix its size once it is shown.
  static const int kFixSizeEvent = 1277;
  // Posted to the drawing area when a dialog hides.
  static const int kDrawingAreaUpdateEvent = 1275;
  // A dialog property; true keeps the size limits of a static dialog as
  // they are and leaves its window registered when it closes.
  static const char* const kIgnoreStaticDialogProperty;

  // A null parent becomes the main frame's main window when there is one. A
  // static dialog keeps its designed size.
  explicit CWyDialog(QWidget* pParent = nullptr, bool staticDialog = false,
                     Qt::WindowFlags flags = Qt::WindowFlags());

  bool IsStaticDialog() const { return m_bStaticDialog; }

  // Hides QWidget::show: the style sheet of the object name and the saved
  // geometry first.
  void show();
  int exec() override;

  // Puts back the geometry saved under the name; an empty name does nothing
  // and a dialog without saved geometry, or with one off every screen, is
  // centred on its parent.
  void restoreSavedGeometry(const CWyString& name);
  void setCurrentSizeToMinMax();

  // The group of the profile store that keeps the geometry of the dialogs.
  static CWyString GetGroupName();
  // True when a dialog of the modal runs is visible.
  static bool IsDialogRunning();
  // The dialogs of the modal runs in progress, the innermost last.
  static const std::vector<CWyDialog*>& GetActiveDialogs();
  // Gives each further widget, up to a null pointer, the first widget's font
  // made bold and an eighth larger.
  static void applySubtitleWidgetStyle(QWidget* pFirst, ...);
  // The help book's welcome page.
  static void OpenHelp();

  // The help page of the dialog; 0 for none.
  virtual int GetHelpId() const;
  // The dialog steps aside while an editor command picks in the drawing.
  virtual void BeginEditorCommand();
  virtual void CancelEditorCommand();
  virtual void CompleteEditorCommand();

public slots:
  virtual void Help();
  void done(int result) override;
  void accept() override;
  void reject() override;

protected:
  bool event(QEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;

private:
  bool ignoresStaticDialog() const;
  void fixSize();
  void saveGeometryToProfile(const CWyString& name);

  bool m_bGeometryRestored = false;
  bool m_bStaticDialog;
  QCursor m_savedCursor;
};

class HALDEMOR_EXPORT CWyInputDialog : public QInputDialog
{
  Q_OBJECT

public:
  // A null parent becomes the main window, as for CWyDialog.
  explicit CWyInputDialog(QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};

// Blocks the input of every window of the application while it lives, as a
// modal window would, without showing anything.
class HALDEMOR_EXPORT CWyAppModalLock
{
public:
  explicit CWyAppModalLock(QWidget* pParent = nullptr);
  ~CWyAppModalLock();
  CWyAppModalLock(const CWyAppModalLock&) = delete;
  CWyAppModalLock& operator=(const CWyAppModalLock&) = delete;

  // Ends the lock early; the destructor then does nothing.
  void unlock();
  bool isLocked() const { return m_pDialog != nullptr; }

private:
  std::unique_ptr<QDialog> m_pDialog;
};

// Opens the help page of a dialog's help id, and the help book's welcome
// page. Help sits above the widgets in the layers, so it installs the openers
// when the library loads; until then they do nothing. Each returns the opener
// it replaces.
typedef void (*WyDialogHelpOpener)(int helpId, QWidget* pDialog);
HALDEMOR_EXPORT WyDialogHelpOpener SetWyDialogHelpOpener(WyDialogHelpOpener opener);
typedef void (*WyDialogWelcomeOpener)();
HALDEMOR_EXPORT WyDialogWelcomeOpener SetWyDialogWelcomeOpener(WyDialogWelcomeOpener opener);

// The platform's bookkeeping of dialog windows, which also sits above the
// widgets and is installed by the platform layer when the library loads.
struct HALDEMOR_EXPORT WyDialogPlatform
{
  void (*addDialogWindow)(QWidget* pWidget) = nullptr;
  void (*removeDialogWindow)(QWidget* pWidget) = nullptr;
  void (*enableDockMenuQuitItem)(bool enable) = nullptr;
  void (*initNativeDialog)(QDialog* pDialog, bool staticDialog) = nullptr;
};
HALDEMOR_EXPORT void SetWyDialogPlatform(const WyDialogPlatform& platform);
HALDEMOR_EXPORT const WyDialogPlatform& GetWyDialogPlatform();

// The main frame's main window; null without system services or main frame.
HALDEMOR_EXPORT QWidget* WyMainWindow();
// The parent itself, or the main window for null.
HALDEMOR_EXPORT QWidget* WyParentOrMainWindow(QWidget* pParent);

// For the library's modal boxes: while one is shown the document's drawing
// area shows the arrow (its own cursor kept in savedCursor) and the
// document's input-point manager hears of the box. A null document, drawing
// area or notifier skips its step.
HALDEMOR_EXPORT void WyTakeDrawingAreaForModalBox(CWyDocument* pDocument, QCursor& savedCursor);
HALDEMOR_EXPORT void WyNotifyModalBoxHidden(CWyDocument* pDocument);
