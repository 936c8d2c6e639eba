/*
 * Loads the drawings that reference blocks attach, and builds a graph of the drawings attached so
 * far. OdDbXRefMan::load resolves a block's path, then takes the drawing from the thread's load
 * stack, from those already attached, or from the file, and calls itself for the blocks of a
 * drawing it reads. OdDbXrefGraph::getFrom loads nothing: it walks the attached drawings breadth
 * first and records what the blocks hold at that time, so loading has to come before it.
 */
#include "db/tables/DbXrefGraph.h"

#include <algorithm>
#include <deque>
#include <map>

#include <QFileInfo>

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbHostAppServices.h"
#include "db/tables/DbSymbolTable.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbXrefGraphNode, OdRxObject)

namespace
{
QString qtText(const OdString& text)
{
  return QString::fromWCharArray(text.c_str(), text.getLength());
}

OdString odText(const QString& text)
{
  return OdString(text.toStdWString().c_str());
}

// The blocks of a drawing that attach other drawings, in table order.
std::vector<OdDbBlockTableRecordPtr> referenceBlocks(const OdDbDatabase& db)
{
  std::vector<OdDbBlockTableRecordPtr> blocks;
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    // The cast gives null for a record that is not a block, hence the test before use.
    OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pIt->getRecord());
    if (!pBlock.isNull() && pBlock->isFromExternalReference())
      blocks.push_back(pBlock);
  }
  return blocks;
}

// The path as written, a relative one taken from the host drawing's
// folder; failing that, the file's name alone in that folder. Empty when
// neither names a file.
QString foundPath(const OdString& pathName, const OdDbDatabase& host)
{
  // Backslashes become slashes, since Qt takes only the slash as a separator on every platform.
  const QString path = qtText(pathName).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString folder = QFileInfo(qtText(host.getFilename())).absolutePath();
  // With the host /a/b/host.dwg, "..\refs\x.dwg" is tried as /a/b/../refs/x.dwg, and after that as
  // /a/b/x.dwg.
  const QFileInfo asWritten(QFileInfo(path).isAbsolute() || host.getFilename().isEmpty()
                              ? path
                              : folder + QLatin1Char('/') + path);
  if (asWritten.isFile())
    return asWritten.canonicalFilePath();
  const QFileInfo beside(folder + QLatin1Char('/') + QFileInfo(path).fileName());
  // A host without a file name has no folder to search, so its second try does not count.
  return !host.getFilename().isEmpty() && beside.isFile() ? beside.canonicalFilePath() : QString();
}

class OdDbXrefReadServices : public OdDbHostAppServices
{
};

// The drawings of the load in progress on this thread, outermost first.
thread_local std::vector<std::pair<QString, OdDbDatabase*>> t_loading;

OdDbDatabase* beingLoaded(const QString& path)
{
  const auto found = std::find_if(t_loading.begin(), t_loading.end(),
                                  [&path](const auto& entry) { return entry.first == path; });
  return found == t_loading.end() ? nullptr : found->second;
}

// Puts a drawing on the load stack for as long as it lives.
class LoadingScope
{
public:
  // A path already on the stack is not pushed again. The flag remembers this, so that the
  // destructor removes only the scope's own entry.
  LoadingScope(const QString& path, OdDbDatabase* pDb) : m_bPushed(!path.isEmpty() && !beingLoaded(path))
  {
    if (m_bPushed)
      t_loading.emplace_back(path, pDb);
  }
  ~LoadingScope()
  {
    if (m_bPushed)
      t_loading.pop_back();
  }
  // A copy would pop the same entry twice.
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

private:
  bool m_bPushed;
};

QString canonicalOf(const OdDbDatabase& db)
{
  // Empty also for a name whose file does not exist, as canonicalFilePath answers; LoadingScope
  // then pushes nothing.
  return db.getFilename().isEmpty() ? QString() : QFileInfo(qtText(db.getFilename())).canonicalFilePath();
}

// A drawing of the file that the references below the drawing have loaded
// already, so that a file attached twice is one drawing; null for none.
OdDbDatabase* loadedBelow(OdDbDatabase& top, const QString& path)
{
  std::vector<OdDbDatabase*> todo{&top};
  // Drawings met before are skipped, which ends the walk when references form a cycle.
  std::vector<const OdDbDatabase*> seen{&top};
  while (!todo.empty())
  {
    OdDbDatabase* pDb = todo.back();
    todo.pop_back();
    for (const OdDbBlockTableRecordPtr& pBlock : referenceBlocks(*pDb))
    {
      OdDbDatabase* pAttached = pBlock->xrefDatabase();
      if (!pAttached || std::find(seen.begin(), seen.end(), pAttached) != seen.end())
        continue;
      if (canonicalOf(*pAttached) == path)
        return pAttached;
      seen.push_back(pAttached);
      todo.push_back(pAttached);
    }
  }
  return nullptr;
}
} // namespace

OdDbXrefGraphNode* OdDbXrefGraph::rootNode() const
{
  return m_nodes.empty() ? nullptr : m_nodes.front().get();
}

// Without a block the node is the root, named by the drawing's file; otherwise name, id and status
// come from the block.
OdDbXrefGraphNode* OdDbXrefGraph::addNode(OdDbDatabase* pDb, const OdDbBlockTableRecord* pBlock)
{
  OdDbXrefGraphNodePtr pNode(new OdRxObjectImpl<OdDbXrefGraphNode>(), kOdRxObjAttach);
  pNode->m_pDatabase = pDb;
  if (pBlock)
  {
    pNode->m_btrId = pBlock->objectId();
    pNode->m_name = pBlock->getName();
    pNode->m_status = pBlock->xrefStatus();
  }
  else if (pDb)
    pNode->m_name = pDb->getFilename();
  m_nodes.push_back(pNode);
  return pNode.get();
}

void OdDbXrefGraph::addEdge(OdDbXrefGraphNode* pFrom, OdDbXrefGraphNode* pTo)
{
  // Two blocks of one drawing that attach the same file give one edge. Both ends are written
  // together, so the out and in lists agree.
  if (std::find(pFrom->m_out.begin(), pFrom->m_out.end(), pTo) != pFrom->m_out.end())
    return;
  pFrom->m_out.push_back(pTo);
  pTo->m_in.push_back(pFrom);
}

OdResult OdDbXrefGraph::getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool /*includeGhosts*/)
{
  graph.reset();
  if (!pDb)
    return eNullObjectPointer;
  // addNode runs here, before rootNode is asked for on the next line; the root is the first node
  // added.
  std::map<const OdDbDatabase*, OdDbXrefGraphNode*> nodeOfDrawing{{pDb, graph.addNode(pDb, nullptr)}};
  std::deque<OdDbXrefGraphNode*> todo{graph.rootNode()};
  while (!todo.empty())
  {
    OdDbXrefGraphNode* pNode = todo.front();
    todo.pop_front();
    for (const OdDbBlockTableRecordPtr& pBlock : referenceBlocks(*pNode->database()))
    {
      OdDbDatabase* pAttached = pBlock->xrefDatabase();
      // A reference into the map, so the assignment below also records the node. Unloaded
      // references share the null key, but the test makes a new node for each, and none is queued
      // as there is no drawing to walk.
      OdDbXrefGraphNode*& pTarget = nodeOfDrawing[pAttached];
      if (!pAttached || !pTarget)
      {
        pTarget = graph.addNode(pAttached, pBlock.get());
        if (pAttached)
          todo.push_back(pTarget);
      }
      addEdge(pNode, pTarget);
    }
  }
  return eOk;
}

OdResult OdDbXRefMan::load(OdDbBlockTableRecord* pBlock)
{
  OdDbDatabase* pHost = pBlock ? pBlock->database() : nullptr;
  if (!pHost || !pBlock->isFromExternalReference())
    return eInvalidInput;
  // Puts the host on the stack, so that a drawing below that attaches the host's file finds the
  // host instead of reading it again.
  const LoadingScope hostScope(canonicalOf(*pHost), pHost);
  const QString path = foundPath(pBlock->pathName(), *pHost);
  if (path.isEmpty())
  {
    pBlock->m_xref.status = OdDb::kXrfFileNotFound;
    pBlock->m_xref.pDatabase.release();
    pBlock->m_xref.pAncestor = nullptr;
    return eCantOpenFile;
  }
  // When A attaches B and B attaches A, the stack is A, B as B's block is loaded; A is found there
  // and kept as a plain pointer, which ends the recursion.
  if (OdDbDatabase* pAncestor = beingLoaded(path))
  {
    // attached() prefers pDatabase, so an earlier drawing left there would hide the ancestor.
    pBlock->m_xref.pDatabase.release();
    pBlock->m_xref.pAncestor = pAncestor;
    pBlock->m_xref.status = OdDb::kXrfResolved;
    pHost->setDBMOD(OdInt16(pHost->getDBMOD() | 1));
    return eOk;
  }
  // The search starts at the outermost drawing, not the host. If A already holds B, which holds D,
  // then loading C into A finds that D for C's own block. The stack is empty when the host has no
  // file on disk and no load is under way.
  OdRxObjectPtr pAttached = loadedBelow(t_loading.empty() ? *pHost : *t_loading.front().second, path);
  if (pAttached.isNull())
  {
    try
    {
      OdStaticRxObject<OdDbXrefReadServices> services;
      const OdDbDatabasePtr pRead = services.readFile(odText(path));
      // Must be on the stack before the nested loads, which look here for references back to this
      // drawing.
      const LoadingScope scope(path, pRead.get());
      // The result of a nested load is not passed on: a missing file further down does not fail
      // this block.
      for (const OdDbBlockTableRecordPtr& pNested : referenceBlocks(*pRead))
        load(pNested.get());
      pAttached = pRead;
    }
    catch (const OdError& error)
    {
      // The block has not been changed yet, so it keeps the drawing and status it had.
      return error.code();
    }
  }
  pBlock->m_xref.pDatabase = pAttached;
  pBlock->m_xref.pAncestor = nullptr;
  pBlock->m_xref.status = OdDb::kXrfResolved;
  // The other bits stay as they are: a DBMOD of 4 becomes 5.
  pHost->setDBMOD(OdInt16(pHost->getDBMOD() | 1));
  return eOk;
}
