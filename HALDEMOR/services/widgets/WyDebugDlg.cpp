#include "services/widgets/WyDebugDlg.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// The form of the dialog, laid out as the designer form of this dialog.
class Ui_CWyDebugDlg
{
public:
  QGridLayout* gridLayout = nullptr;
  QLabel* TextLabel = nullptr;
  QGridLayout* gridLayout_2 = nullptr;
  QHBoxLayout* horizontalLayout_2 = nullptr;
  QCheckBox* IgnoreOnceChkBox = nullptr;
  QCheckBox* IgnoreAllChkBox = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QPushButton* BreakBtn = nullptr;
  QPushButton* RetryBtn = nullptr;
  QPushButton* ContinueBtn = nullptr;

  void setupUi(QDialog* pDialog)
  {
    pDialog->setObjectName(QStringLiteral("CWyDebugDlg"));
    pDialog->resize(380, 220);
    pDialog->setMinimumSize(380, 220);
    pDialog->setMaximumSize(380, 220);

    gridLayout = new QGridLayout(pDialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    TextLabel = new QLabel(pDialog);
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    TextLabel->setTextFormat(Qt::PlainText);
    TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignVCenter);
    gridLayout->addWidget(TextLabel, 0, 0);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    IgnoreOnceChkBox = addWidget<QCheckBox>(pDialog, horizontalLayout_2, "IgnoreOnceChkBox");
    IgnoreAllChkBox = addWidget<QCheckBox>(pDialog, horizontalLayout_2, "IgnoreAllChkBox");
    IgnoreAllChkBox->setEnabled(false);
    gridLayout_2->addLayout(horizontalLayout_2, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    BreakBtn = addWidget<QPushButton>(pDialog, horizontalLayout, "BreakBtn");
    RetryBtn = addWidget<QPushButton>(pDialog, horizontalLayout, "RetryBtn");
    ContinueBtn = addWidget<QPushButton>(pDialog, horizontalLayout, "ContinueBtn");
    gridLayout_2->addLayout(horizontalLayout, 1, 0);

    gridLayout->addLayout(gridLayout_2, 1, 0);

    retranslateUi(pDialog);
    QMetaObject::connectSlotsByName(pDialog);
  }

  void retranslateUi(QDialog* pDialog)
  {
    pDialog->setWindowTitle(tr("Assertion failed!"));
    TextLabel->setText(tr("Assertion text"));
    IgnoreOnceChkBox->setText(tr("Ignore Once"));
    IgnoreAllChkBox->setText(tr("Ignore All (disabled on purpose)-> Fix the asserts"));
    BreakBtn->setText(tr("Break"));
    RetryBtn->setText(tr("Retry"));
    ContinueBtn->setText(tr("Continue"));
  }

private:
  template <class Widget>
  static Widget* addWidget(QDialog* pDialog, QHBoxLayout* pLayout, const char* name)
  {
    auto* pWidget = new Widget(pDialog);
    pWidget->setObjectName(QString::fromLatin1(name));
    pLayout->addWidget(pWidget);
    return pWidget;
  }

  static QString tr(const char* text) { return QCoreApplication::translate("CWyDebugDlg", text); }
};

CWyDebugDlg::CWyDebugDlg() : m_pUi(std::make_unique<Ui_CWyDebugDlg>())
{
  m_pUi->setupUi(this);
  // An assertion dialog that closes must never end the application with it.
  setAttribute(Qt::WA_QuitOnClose, false);
}

CWyDebugDlg::~CWyDebugDlg() = default;

void CWyDebugDlg::SetText(const QString& text)
{
  m_pUi->TextLabel->setText(text);
}

bool CWyDebugDlg::event(QEvent* pEvent)
{
  // The application's own events, sent to every top-level window, mean
  // nothing to this dialog.
  switch (static_cast<int>(pEvent->type()))
  {
  case 1257:
  case 1260:
  case 1261:
  case 1262:
  case 1263:
  case 1264:
  case 1265:
  case 1266:
  case 1270:
    return true;
  default:
    return QDialog::event(pEvent);
  }
}

void CWyDebugDlg::on_IgnoreOnceChkBox_stateChanged(int)
{
  m_bIgnoreOnce = !m_bIgnoreOnce;
}

void CWyDebugDlg::on_BreakBtn_clicked()
{
  finish(kBreak);
}

void CWyDebugDlg::on_RetryBtn_clicked()
{
  finish(kRetry);
}

void CWyDebugDlg::on_ContinueBtn_clicked()
{
  finish(kContinue);
}

void CWyDebugDlg::finish(Result result)
{
  m_nResult = result;
  accept();
}
