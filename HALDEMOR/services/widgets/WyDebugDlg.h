// CWyDebugDlg: the modal assertion dialog. Break, Retry and Continue store
// their result and close it; "Ignore Once" toggles the flag that the
// assertion function hands back to its caller.
#pragma once
#include <memory>

#include <QtWidgets/QDialog>

#include "HaldemorExport.h"

class Ui_CWyDebugDlg;

class HALDEMOR_EXPORT CWyDebugDlg : public QDialog
{
  Q_OBJECT

public:
  enum Result
  {
    kNone = 0,
    kBreak = 1,
    kRetry = 2,
    kContinue = 3
  };

  CWyDebugDlg();
  ~CWyDebugDlg() override;

  void SetText(const QString& text);
  bool IsIgnoreOnce() const { return m_bIgnoreOnce; }
  bool IsIgnoreAll() const { return m_bIgnoreAll; }
  int GetResult() const { return m_nResult; }

protected:
  bool event(QEvent* pEvent) override;

private slots:
  void on_IgnoreOnceChkBox_stateChanged(int state);
  void on_BreakBtn_clicked();
  void on_RetryBtn_clicked();
  void on_ContinueBtn_clicked();

private:
  void finish(Result result);

  bool m_bIgnoreOnce = false;
  bool m_bIgnoreAll = false;
  int m_nResult = kNone;
  std::unique_ptr<Ui_CWyDebugDlg> m_pUi;
};
