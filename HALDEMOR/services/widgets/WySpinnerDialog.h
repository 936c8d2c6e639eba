// SpinnerDialog: a small frameless modal window with a spinner, placed over
// the active modal widget or the main window. It stays invisible for its
// first two repaints, so that short tasks show nothing.
#pragma once
#include <functional>
#include <memory>

#include "HaldemorExport.h"
#include "services/widgets/WyDialog.h"

class CWyString;

namespace WyProgressorUtils
{
class SpinnerWidget;

class HALDEMOR_EXPORT SpinnerDialog : public CWyDialog
{
public:
  // The dialog is sized over its parent, 150 x 150 without one.
  static std::unique_ptr<SpinnerDialog> Create(const CWyString& text, std::function<void()> cancel);
  ~SpinnerDialog() override;

  void SetProgress(double progress);
  double GetProgress() const;
  void GrabBackground();

  // Escape or the window's close cancel the task; the task closes the dialog
  // when it ends.
  void reject() override;

protected:
  void paintEvent(QPaintEvent* pEvent) override;

private:
  struct Impl;

  SpinnerDialog(const CWyString& text, std::function<void()> cancel, QWidget* pParent);

  std::unique_ptr<Impl> m_pImpl;
};
} // namespace WyProgressorUtils
