// The temporary-override handler: it hears point and selection prompts
// through the documents' input point managers, variable changes and command
// ends through the SDK's editor, key releases through a Qt event filter
// (installed by the application where it likes) and cursor moves through
// its tracker, which also draws the indicator.
#pragma once
#include <QtCore/QObject>
#include <QtGui/QKeySequence>
#include <map>
#include <memory>

#include "HaldemorExport.h"
#include "commands/WyEditorReactor.h"
#include "commands/WyTempOverrideHandler.h"
#include "core/WyString.h"
#include "db/filer/ResBuf.h"
#include "snap/WyInputPointManager.h"
#include "snap/WyTracker.h"

class CWyTempOverrideHandlerImpl;

// One override: the drawing it changes and the value each variable had
// before its first change.
class HALDEMOR_EXPORT CWyTempOverrideItem
{
public:
  CWyTempOverrideItem(CWyDocument* pDocument, CWyDatabase* pDb, const QKeySequence& keys);
  virtual ~CWyTempOverrideItem();

  // Keeps the variable's current value unless one is kept already; nothing
  // for another drawing or a variable without value.
  void Save(const CWyString& name, CWyDatabase* pDb);
  // Sets every kept variable back, in name order. An SDK error for one
  // variable (it may have gone meanwhile) leaves it and goes on.
  void Restore();
  // False for Shift and Control, which change nothing that needs restoring.
  bool NeedRestore() const;

  CWyDocument* Document() const { return m_pDocument; }
  CWyDatabase* Database() const { return m_pDb; }
  const std::map<CWyString, OdResBufPtr>& SavedValues() const { return m_saved; }

private:
  CWyDocument* m_pDocument;
  CWyDatabase* m_pDb;
  QKeySequence m_keys;
  std::map<CWyString, OdResBufPtr> m_saved;
};

// The indicator beside the cursor; every cursor update lets the handler end
// an override whose key was released.
class HALDEMOR_EXPORT CWyTempOverrideTracker : public CWyTracker
{
public:
  explicit CWyTempOverrideTracker(CWyTempOverrideHandlerImpl* pHandler) : m_pHandler(pHandler) {}

  void Update(CWyTrackerContext* pContext, CWyHitTestInfo* pInfo) override;
  // A circle with a small triangle, 15 pixels right of and above the input
  // point, white on dark backgrounds and black on light ones.
  void DrawTracker(CWyTrackerContext* pContext, const CWyHitTestInfo* pInfo) const override;

private:
  CWyTempOverrideHandlerImpl* m_pHandler;
};

class HALDEMOR_EXPORT CWyTempOverrideHandlerImpl : public CWyTempOverrideHandler,
                                                   public OdStaticRxObject<CWyInputContextReactor>,
                                                   public OdStaticRxObject<CWyEditorReactor>,
                                                   public QObject
{
public:
  CWyTempOverrideHandlerImpl();
  ~CWyTempOverrideHandlerImpl() override;

  bool BeginTempOverride(CWyDocument* pDocument, const QKeySequence& keys) override;
  void EndTempOverride(CWyDocument* pDocument) override;
  void InitDocument(CWyDocument* pDocument) override;
  void UninitDocument(CWyDocument* pDocument) override;
  void Update(CWyDocument* pDocument) override;

  void BeginSSGet(CWyUserIO*) override;
  void EndSSGet(int, CWyUserIO*, const OdDbObjectIdArray&) override;
  void BeginGetPoint(CWyUserIO*) override;
  void EndGetPoint(int, CWyUserIO*, const OdGePoint3d&) override;

  void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
  void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
  void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
  void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override;

  // Notes key releases that are no automatic repeat; lets every event
  // through.
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  // The running override, or null.
  const CWyTempOverrideItem* Item() const { return m_pItem.get(); }
  bool IsRecording() const { return m_bRecording; }
  bool IsKeyReleased() const { return m_bKeyReleased; }
  CWyTempOverrideTracker* Tracker() { return &m_tracker; }

private:
  // Ends the running override, setting the variables back first when asked.
  void RemoveOverride(bool restore);
  // Ends the override without restoring when it belongs to the document.
  void DropOverrideOf(CWyDocument* pDocument);
  void EndAfterCommand();

  std::shared_ptr<CWyTempOverrideItem> m_pItem;
  bool m_bRecording = false;
  bool m_bKeyReleased = false;
  bool m_bSelecting = false;
  bool m_bPicking = false;
  CWyTempOverrideTracker m_tracker{this};
};
