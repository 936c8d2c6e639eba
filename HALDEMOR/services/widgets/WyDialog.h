// CWyDialog: the base of every dialog of the application and its plug-ins:
// the main window as default parent, the shared dialog style sheet, the help
// key and no quitting of the application when the dialog closes.
#pragma once
#include <QtWidgets/QDialog>

class CWyDialog : public QDialog
{
  Q_OBJECT

public:
  // A null parent becomes the main frame's main window when there is one. A
  // static dialog keeps its designed size.
  explicit CWyDialog(QWidget* pParent = nullptr, bool staticDialog = false,
                     Qt::WindowFlags flags = Qt::WindowFlags());

  bool IsStaticDialog() const { return m_bStaticDialog; }

  // The help page of the dialog; 0 for none.
  virtual int GetHelpId() const;
  // The dialog steps aside while an editor command picks in the drawing.
  virtual void BeginEditorCommand();
  virtual void CancelEditorCommand();
  virtual void CompleteEditorCommand();

public slots:
  virtual void Help();

private:
  bool m_bStaticDialog;
};

// Opens the help page of a dialog's help id. Help sits above the widgets in
// the layers, so it installs the opener when the library loads; until then a
// dialog's Help does nothing. Returns the opener it replaces.
typedef void (*WyDialogHelpOpener)(int helpId, QWidget* pDialog);
WyDialogHelpOpener SetWyDialogHelpOpener(WyDialogHelpOpener opener);
