/*
 * Stores a grip's menu as three parallel lists and one ticked position, and turns them into a Qt
 * menu tree each time Exec runs. New entries go through append, which keeps the lists in step;
 * buildMenu and fill call each other to descend into sub-menus. An exception caught in SetMenu
 * sets m_bFailed, after which adding entries does nothing and Exec returns 0.
 */
#include "snap/WyGripMenu.h"

#include <algorithm>

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

#include "documents/WyDocument.h"
#include "root/OdError.h"
#include "views/ui/WyMenu.h"

namespace
{
// The Qt menu of one showing.
class CWyQtGripMenuImpl : public CWyMenu
{
public:
  using CWyMenu::CWyMenu;

protected:
  void mousePressEvent(QMouseEvent* event) override { CWyMenu::mousePressEvent(event); }
};

const CWyGripMenuImpl* contentsOf(const CWyGripMenu* pMenu)
{
  // Null for a null menu or another implementation of the interface; buildMenu then leaves the Qt
  // menu empty.
  return dynamic_cast<const CWyGripMenuImpl*>(pMenu);
}

// The menus on the way from the top to the one being built: a description
// that holds itself is shown empty where it repeats.
typedef std::vector<const CWyGripMenuImpl*> MenuPath;

void fill(CWyQtGripMenuImpl* pMenu, const CWyGripMenuImpl& description, MenuPath& path);

CWyQtGripMenuImpl* buildMenu(const CWyGripMenuImpl* pDescription, const CWyString& title, QWidget* pParent,
                             MenuPath& path)
{
  auto* pMenu = new CWyQtGripMenuImpl(title, pParent);
  // Only the top menu deletes itself. A sub-menu is a child of its parent menu and may open and
  // close several times in one showing, so it must survive its own aboutToHide.
  if (!qobject_cast<QMenu*>(pParent))
    QObject::connect(pMenu, SIGNAL(aboutToHide()), pMenu, SLOT(deleteLater()));
  if (pDescription && std::find(path.begin(), path.end(), pDescription) == path.end())
  {
    path.push_back(pDescription);
    fill(pMenu, *pDescription, path);
    // Popped so that the same description may still appear in two sibling sub-menus; only a repeat
    // inside itself is cut off.
    path.pop_back();
  }
  return pMenu;
}

void fill(CWyQtGripMenuImpl* pMenu, const CWyGripMenuImpl& description, MenuPath& path)
{
  const std::vector<CWyGripMenuImpl::Entry>& entries = description.Entries();
  for (size_t i = 0; i < entries.size(); ++i)
  {
    const CWyString& label = entries[i].first;
    // A separator still occupies a position, so i keeps matching the tick, the flags and the
    // identifiers.
    if (label.compareNoCase(CWyGripMenuImpl::kSeparator) == 0)
    {
      pMenu->addSeparator();
      continue;
    }
    QAction* pAction = nullptr;
    if (entries[i].second.isNull())
      pAction = new QAction(label, pMenu);
    else
      pAction = buildMenu(contentsOf(entries[i].second.get()), label, pMenu, path)->menuAction();
    pAction->setCheckable(true);
    pAction->setChecked(OdInt64(i) == description.TickedPosition());
    pAction->setEnabled(description.EnabledFlags()[unsigned(i)]);
    pAction->setData(description.Identifiers()[unsigned(i)]);
    pMenu->addAction(pAction);
  }
}
} // namespace

// Creating a CWyGripMenu through its class description yields a CWyGripMenuImpl inside
// OdRxObjectImpl, which adds the reference counting; the addRef and release of CWyGripMenuImpl
// itself do nothing.
OD_RX_DEFINE_MEMBERS(CWyGripMenu, OdRxObject, OdRxObjectImpl<CWyGripMenuImpl, CWyGripMenu>::createObject())
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyGripMenuEx, CWyGripMenu)

const wchar_t* const CWyGripMenuImpl::kSeparator = L"*SEPARATOR*";

void CWyGripMenuImpl::append(const CWyString& label, const CWyGripMenuPtr& pSubMenu, bool ticked, bool enabled,
                             int id)
{
  // The position the new entry is about to take. A later ticked entry replaces an earlier one, so
  // at most one shows a tick.
  if (ticked)
    m_ticked = OdInt64(m_entries.size());
  m_entries.emplace_back(label, pSubMenu);
  m_enabled.append(enabled);
  m_ids.append(id);
}

void CWyGripMenuImpl::AddItem(const CWyString& label, bool ticked)
{
  AddItem(label, ticked, true, 0);
}

void CWyGripMenuImpl::AddItem(const CWyString& label, bool ticked, bool enabled, int id)
{
  if (m_bFailed)
    return;
  // The size is read before the entry is added: an item, a separator and an item, all with id 0,
  // get 1, 2 and 3.
  append(label, CWyGripMenuPtr(), ticked, enabled, id ? id : int(m_entries.size()) + 1);
}

void CWyGripMenuImpl::AddSeparator()
{
  AddItem(CWyString(kSeparator), false, false, 0);
}

void CWyGripMenuImpl::AddMenu(OdSmartPtr<CWyGripMenuEx> pSubMenu, const CWyString& label, bool ticked, int id)
{
  if (m_bFailed)
    return;
  CWyGripMenuPtr pMenu;
  if (!pSubMenu.isNull())
  {
    pMenu = CWyGripMenu::cast(pSubMenu.get());
    if (pMenu.isNull())
      throw OdError_NotThatKindOfClass(pSubMenu->isA(), CWyGripMenu::desc());
  }
  append(label, pMenu, ticked, true, id ? id : int(m_entries.size()));
}

void CWyGripMenuImpl::clear()
{
  m_entries.clear();
  m_enabled.clear();
  m_ids.clear();
  m_ticked = -1;
}

bool CWyGripMenuImpl::SetMenu(void* pOther)
{
  try
  {
    const CWyGripMenuImpl* pSource = nullptr;
    if (pOther)
    {
      // The untyped pointer must have been made from an OdRxObject*, as a static_cast from void*
      // neither checks nor adjusts it.
      const CWyGripMenuPtr pMenu = CWyGripMenu::cast(static_cast<OdRxObject*>(pOther));
      pSource = contentsOf(pMenu.get());
      if (!pSource)
        return false;
    }
    // Copied before clearing, so that a menu may be given itself.
    std::vector<Entry> entries = pSource ? pSource->m_entries : std::vector<Entry>();
    const OdArray<bool> enabled = pSource ? pSource->m_enabled : OdArray<bool>();
    const OdArray<int> ids = pSource ? pSource->m_ids : OdArray<int>();
    const OdInt64 ticked = pSource ? pSource->m_ticked : -1;
    clear();
    m_entries.swap(entries);
    m_enabled = enabled;
    m_ids = ids;
    m_ticked = ticked;
    return true;
  }
  catch (...)
  {
    m_bFailed = true;
    return false;
  }
}

int CWyGripMenuImpl::Exec(int x, int y)
{
  if (m_bFailed)
    return 0;
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  MenuPath path;
  const QPointer<CWyQtGripMenuImpl> pMenu(
    buildMenu(this, CWyString(), pDocument ? pDocument->GetWidget() : nullptr, path));
  // The menu goes with its view when that closes while it is open.
  QAction* pChosen = pMenu->exec(QPoint(x, y), nullptr);
  // The chosen action belongs to the menu tree, so its data is read only while the QPointer shows
  // that the tree still exists.
  return pMenu && pChosen ? pChosen->data().toInt() : 0;
}
