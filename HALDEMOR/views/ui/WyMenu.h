// CWyMenu: the library's menu (grip menus are built on it). While it is open
// the active drawing area shows the arrow; nested menus give the cursors
// back in reverse order. Its texts are grey.
#pragma once
#include <QtWidgets/QMenu>

#include "HaldemorExport.h"

class CWyString;

class HALDEMOR_EXPORT CWyMenu : public QMenu
{
  Q_OBJECT

public:
  explicit CWyMenu(QWidget* parent = nullptr);
  CWyMenu(const CWyString& title, QWidget* parent = nullptr);

  // The cursors kept for the open menus, the latest last.
  static int savedCursorCount();

public slots:
  void OnShow();
  void OnHide();

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void connectShowAndHide();
};
