// CWyMessageBox: the library's message box. The main window is the default
// parent, the shared dialog style sheet applies, the host's dark interface
// gets dark pictures, and in automated-test mode without a GUI nothing is
// shown: title and text go to the active document's command line and the
// call answers the default button at once.
#pragma once
#include <QtGui/QCursor>
#include <QtWidgets/QMessageBox>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyMessageBox : public QMessageBox
{
  Q_OBJECT

public:
  explicit CWyMessageBox(QWidget* parent = nullptr);
  CWyMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
                Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  CWyMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon, int button0, int button1,
                int button2, QWidget* parent = nullptr,
                Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

  // The buttons, the default among them, and the name "nobtn" for No.
  void setStandardButtons(QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  void addButton(QAbstractButton* button, QMessageBox::ButtonRole role);
  QPushButton* addButton(const QString& text, QMessageBox::ButtonRole role);
  QPushButton* addButton(QMessageBox::StandardButton button);

  // Without a GUI the text goes to the command line and the default button
  // answers; with one, information, warnings and errors beep first.
  int exec() override;

  static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(
                                                QMessageBox::Yes | QMessageBox::No),
                                              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  static QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, QString title, QString text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton, QWidget* parent);

  // Counts the beeps of the boxes, for the tests of the application and of
  // the library; the beep itself is Qt's.
  static int beepCount();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void commonSetUp();
  void applyDarkIcon();

  QCursor m_savedCursor;
};

// The dark picture of a standard icon; empty for no icon.
HALDEMOR_EXPORT QString getdarkIconResourcePath(QMessageBox::Icon icon);
