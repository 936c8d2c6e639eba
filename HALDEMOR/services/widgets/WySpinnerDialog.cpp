/*
 * Shows a modal, translucent panel with a spinner over the active modal widget, or else over the
 * main window. Create() picks the parent, works out size and position, and builds the dialog with
 * its spinner hidden. The dialog's own timer then drives the first repaints, which paint nothing
 * visible; a later one reveals the spinner and stops that timer. Progress and cancelling pass
 * straight through to the spinner, which holds their state.
 */
#include "services/widgets/WySpinnerDialog.h"

#include <utility>

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>

#include "core/WyString.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/utils/WyUtilsServices.h"
#include "services/widgets/WySpinnerWidget.h"

namespace WyProgressorUtils
{
namespace
{
const int kRepaintMs = 40;
const int kStandardSize = 150;
const int kSmallParent = 125;
const int kMinimumSize = 101;
const int kSmallestSize = 100;
const int kPanelAlpha = 191;
const double kPanelRadius = 20;

QWidget* mainWindow()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetMainWindow() : nullptr;
}

QWidget* dialogParent()
{
  QWidget* pModal = QApplication::activeModalWidget();
  return pModal ? pModal : mainWindow();
}

// A small parent gets a dialog that fits inside it, never below 100 x 100.
// The current profile's setting that keeps the indicator at its standard
// size over any window; off without a profile.
bool keepsStandardSize()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyInterfaceSizeOptions* pSizes = pProfile ? pProfile->GetInterfaceSizeOptions() : nullptr;
  return pSizes && pSizes->IsStandardSpinnerSizeOn();
}

// A side of 125 pixels or more gets the standard 150. A parent of 120 x 124 gives 120 x 103, since
// 124 * 10 / 12 is 103 in whole numbers; one of 120 x 110 gives a height of 91, below the minimum,
// so both sides become 100.
QSize sizeOver(const QWidget* pParent)
{
  if (!pParent)
    return QSize(kStandardSize, kStandardSize);
  const int width = pParent->width() < kSmallParent ? pParent->width() : kStandardSize;
  const int height = pParent->height() < kSmallParent ? pParent->height() * 10 / 12 : kStandardSize;
  if (width < kMinimumSize || height < kMinimumSize)
    return QSize(kSmallestSize, kSmallestSize);
  return QSize(width, height);
}
} // namespace

struct SpinnerDialog::Impl
{
  std::unique_ptr<SpinnerWidget> pSpinner;
  bool bShown = false;
  // Starts at -1, so the first two paints count as 0 and 1 and the third, as 2, is the first to
  // show the panel.
  int nPaintCount = -1;
  QTimer* pTimer = nullptr;
};

SpinnerDialog::SpinnerDialog(const CWyString& text, std::function<void()> cancel, QWidget* pParent)
  : CWyDialog(pParent, true, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
    m_pImpl(new Impl)
{
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setModal(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TranslucentBackground);
  setContentsMargins(0, 0, 0, 0);

  m_pImpl->pSpinner = SpinnerWidget::Create(text, std::move(cancel), this, false, false);
  // Hidden explicitly, or Qt would show it together with the dialog.
  m_pImpl->pSpinner->hide();
  auto* pLayout = new QHBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addWidget(m_pImpl->pSpinner.get());

  m_pImpl->pTimer = new QTimer(this);
  m_pImpl->pTimer->setInterval(kRepaintMs);
  connect(m_pImpl->pTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
  m_pImpl->pTimer->start();
}

SpinnerDialog::~SpinnerDialog() = default;

std::unique_ptr<SpinnerDialog> SpinnerDialog::Create(const CWyString& text, std::function<void()> cancel)
{
  QWidget* pParent = dialogParent();
  const QSize size = sizeOver(pParent);
  std::unique_ptr<SpinnerDialog> pDialog(new SpinnerDialog(text, std::move(cancel), pParent));
  if (pParent && !keepsStandardSize())
  {
    // A parent at (100, 50) of 800 x 600 puts a 150 x 150 dialog at (425, 275).
    const QPoint topLeft(pParent->x() + (pParent->width() - size.width()) / 2,
                         pParent->y() + (pParent->height() - size.height()) / 2);
    pDialog->setGeometry(QRect(topLeft, size));
  }
  else
  {
    pDialog->setFixedSize(kStandardSize, kStandardSize);
  }
  return pDialog;
}

void SpinnerDialog::SetProgress(double progress)
{
  m_pImpl->pSpinner->SetProgress(progress);
}

double SpinnerDialog::GetProgress() const
{
  return m_pImpl->pSpinner->GetProgress();
}

void SpinnerDialog::GrabBackground()
{
  m_pImpl->bShown = true;
}

void SpinnerDialog::reject()
{
  // Leaves out the base reject(), which would close the dialog while the task is still winding
  // down.
  m_pImpl->pSpinner->Reject();
}

void SpinnerDialog::paintEvent(QPaintEvent*)
{
  ++m_pImpl->nPaintCount;
  QPainter painter(this);
  // Source mode replaces the pixels; blending a transparent colour over them would change nothing.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(rect(), Qt::transparent);
  if (m_pImpl->nPaintCount <= 1)
    return;
  // From here the spinner's own timer keeps the picture moving.
  m_pImpl->pTimer->stop();
  if (m_pImpl->pSpinner->isHidden())
    m_pImpl->pSpinner->show();
  m_pImpl->bShown = true;
  QColor panel = CWyUtilsServices::GetVantorColor(CWyUtilsServices::kVantorColorRole6);
  panel.setAlpha(kPanelAlpha);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(Qt::NoPen);
  painter.setBrush(panel);
  painter.drawRoundedRect(rect(), kPanelRadius, kPanelRadius);
}
} // namespace WyProgressorUtils
