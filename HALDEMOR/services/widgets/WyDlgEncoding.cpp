#include "services/widgets/WyDlgEncoding.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "root/OdCharMapper.h"

namespace
{
// Every code page that has a Windows number, by that number ("ANSI_1251").
void addCodePages(QComboBox& box)
{
  for (int id = CP_UNDEFINED + 1; id < CP_UTF_8; ++id)
    if (const unsigned int ansi = OdCharMapper::acadCpToAnsiCp(OdCodePageId(id)))
      box.addItem(QStringLiteral("ANSI_%1").arg(ansi), id);
}
} // namespace

CWyDlgEncoding::CWyDlgEncoding(QWidget* pParent, const CWyString& fileName)
  : CWyDialog(pParent), m_pCodePages(new QComboBox(this))
{
  setWindowTitle(tr("Open With Encoding"));
  addCodePages(*m_pCodePages);
  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(new QLabel(QFileInfo(fileName).fileName(), this));
  pLayout->addWidget(m_pCodePages);
  pLayout->addWidget(pButtons);
}

OdCodePageId CWyDlgEncoding::GetCodepage() const
{
  return OdCodePageId(m_pCodePages->currentData().toInt());
}
