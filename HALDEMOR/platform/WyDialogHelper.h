// The registry of native dialog windows, through which the dialog base class
// and the message boxes announce their windows so that window levels and the
// stacking order are managed in one place. Applying them leaves the windows
// as they are: registering and updating have no visible effect.
#pragma once
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "HaldemorExport.h"

class QWindow;

class HALDEMOR_EXPORT WyDialogHelper : public QObject
{
  Q_OBJECT

public:
  // The one registry, made on first use and kept while the process lives.
  // It hears when the application becomes active once an application object
  // exists.
  static WyDialogHelper* instance();

  // Appends the window, also when it is listed already.
  void addWindow(QWindow* window);
  // Removes every occurrence of the window.
  void removeWindow(QWindow* window);

  void applicationDidBecomeActive();
  void applyWindowLevels();
  void applyWindowStackingOrder();
  void applyWindowLevel(QWindow* window);

  // The listed windows in registration order; a destroyed window reads null.
  QList<QWindow*> windowStack() const;

private:
  WyDialogHelper();

  QList<QPointer<QWindow>> m_windowStack;
};
