// Answers every modal message box with its one button and keeps its texts,
// so that code which asks the user can run in a test.
#pragma once
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

class ModalAnswerer : public QObject
{
public:
  ModalAnswerer()
  {
    connect(&m_timer, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;
      texts << box->windowTitle() + " | " + box->text() + " | " + box->informativeText();
      ASSERT_EQ(box->buttons().size(), 1);
      buttons << box->buttons().first()->text();
      box->buttons().first()->click();
    });
    m_timer.start(5);
  }

  // Title, text and informative text of each box, joined by " | ".
  QStringList texts;
  QStringList buttons;

private:
  QTimer m_timer;
};
