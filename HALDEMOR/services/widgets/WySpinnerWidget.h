// SpinnerWidget: the busy indicator drawn over a widget while a long task
// runs: a rotating arc, a percentage ring once progress is known, an optional
// label and, when the task can be cancelled, a close cross. GUI-thread code;
// only the progress may be set from other threads.
#pragma once
#include <functional>
#include <memory>

#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

#include "HaldemorExport.h"

class CWyString;

namespace WyProgressorUtils
{
class HALDEMOR_EXPORT SpinnerWidget : public QWidget
{
public:
  // With a parent the spinner covers the parent's whole area and follows it;
  // without one it is 150 x 150. An empty cancel function means the task
  // cannot be cancelled and no cross is shown. Dark inverts every colour, dim
  // veils what lies behind the spinner.
  static std::unique_ptr<SpinnerWidget> Create(const CWyString& text, std::function<void()> cancel,
                                               QWidget* pParent, bool dark, bool dim);
  ~SpinnerWidget() override;

  // The repaint timer, started on construction.
  void Start();
  void Stop();
  // Cancels as the cross does, without a position; the callback runs at most
  // once.
  void Reject();
  // Outside 0 to 100 the progress becomes -1: none is shown.
  void SetProgress(double progress);
  double GetProgress() const;

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;

private:
  struct SpinnerWidgetImpl;

  SpinnerWidget(const CWyString& text, QWidget* pParent, bool dark, bool dim);
  // Sets the cancelled flag and calls the callback, once.
  void cancel();

  std::unique_ptr<SpinnerWidgetImpl> m_pImpl;
};

// The cross, or its larger hover area.
HALDEMOR_EXPORT QRectF GetCrossRect(const SpinnerWidget* pSpinner, bool hover);
} // namespace WyProgressorUtils
