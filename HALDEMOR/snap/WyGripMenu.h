// The small context menu a grip offers at the cursor. The description is
// independent of the user-interface toolkit: labelled items, separators and
// sub-menus with their identifiers. Each showing builds a fresh Qt menu tree
// parented to the active document's view, runs it modally and lets the top
// menu delete the tree once it closes.
#pragma once
#include <utility>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

class HALDEMOR_EXPORT CWyGripMenu : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyGripMenu);

  // A plain entry, enabled, with an automatic identifier.
  virtual void AddItem(const CWyString& label, bool ticked) = 0;
  // Shows the menu at the screen point; the chosen entry's identifier, 0
  // when the menu was dismissed.
  virtual int Exec(int x, int y) = 0;
  // Takes the contents of another menu given untyped; null empties.
  virtual bool SetMenu(void* pOther) = 0;
};

typedef OdSmartPtr<CWyGripMenu> CWyGripMenuPtr;

class HALDEMOR_EXPORT CWyGripMenuEx : public CWyGripMenu
{
  OD_RX_DECLARE_MEMBERS(CWyGripMenuEx);

  // An identifier of 0 is the entry's 1-based position.
  virtual void AddItem(const CWyString& label, bool ticked, bool enabled, int id) = 0;
  virtual void AddSeparator() = 0;
  // An identifier of 0 is the entry's 0-based position; a null sub-menu
  // makes a plain entry.
  virtual void AddMenu(OdSmartPtr<CWyGripMenuEx> pSubMenu, const CWyString& label, bool ticked, int id) = 0;
  using CWyGripMenu::AddItem;
};

typedef OdSmartPtr<CWyGripMenuEx> CWyGripMenuExPtr;

class HALDEMOR_EXPORT CWyGripMenuImpl : public CWyGripMenuEx
{
public:
  // The label that marks a separator, compared without regard to case.
  static const wchar_t* const kSeparator;

  void addRef() override {}
  void release() override {}

  void AddItem(const CWyString& label, bool ticked) override;
  void AddItem(const CWyString& label, bool ticked, bool enabled, int id) override;
  void AddSeparator() override;
  void AddMenu(OdSmartPtr<CWyGripMenuEx> pSubMenu, const CWyString& label, bool ticked, int id) override;
  bool SetMenu(void* pOther) override;
  int Exec(int x, int y) override;

  // Read by position; the three sequences have one element per entry.
  typedef std::pair<CWyString, CWyGripMenuPtr> Entry;
  const std::vector<Entry>& Entries() const { return m_entries; }
  const OdArray<bool>& EnabledFlags() const { return m_enabled; }
  const OdArray<int>& Identifiers() const { return m_ids; }
  OdInt64 TickedPosition() const { return m_ticked; }
  bool HasFailed() const { return m_bFailed; }

private:
  void append(const CWyString& label, const CWyGripMenuPtr& pSubMenu, bool ticked, bool enabled, int id);
  void clear();

  std::vector<Entry> m_entries;
  OdArray<bool> m_enabled;
  OdArray<int> m_ids;
  OdInt64 m_ticked = -1;
  bool m_bFailed = false;
};
