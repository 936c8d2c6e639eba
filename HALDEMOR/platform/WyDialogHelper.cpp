/*
 * Keeps dialog windows in a list and, when the application turns active, runs a pass over window
 * levels and then one over the stacking order, both of which change nothing. The list holds
 * guarded pointers, so a window destroyed without being removed leaves a null entry rather than a
 * dangling one.
 */
#include "platform/WyDialogHelper.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

WyDialogHelper* WyDialogHelper::instance()
{
  static WyDialogHelper* const helper = new WyDialogHelper;
  return helper;
}

WyDialogHelper::WyDialogHelper()
{
  // The cast gives null for a console application as well as for none, and then nothing is
  // connected.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
  {
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
              if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
            });
  }
}

void WyDialogHelper::addWindow(QWindow* window)
{
  m_windowStack.append(window);
}

void WyDialogHelper::removeWindow(QWindow* window)
{
  m_windowStack.removeAll(window);
}

void WyDialogHelper::applicationDidBecomeActive()
{
  applyWindowLevels();
  applyWindowStackingOrder();
}

void WyDialogHelper::applyWindowLevels()
{
  for (const QPointer<QWindow>& window : m_windowStack)
    applyWindowLevel(window);
}

// The windows keep their places and their levels: the window manager stacks
// dialogs above their parents by itself.
void WyDialogHelper::applyWindowStackingOrder() {}

void WyDialogHelper::applyWindowLevel(QWindow*) {}

QList<QWindow*> WyDialogHelper::windowStack() const
{
  QList<QWindow*> windows;
  for (const QPointer<QWindow>& window : m_windowStack)
    windows.append(window.data());
  return windows;
}
