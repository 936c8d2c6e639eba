// Found paths and missing files of external references and underlays.
#include <algorithm>
#include <functional>
#include <set>

#include <QtCore/QFileInfo>

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "db/tables/DbXrefGraph.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "documents/WyXRef.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"

// One dictionary for the whole process; GetXRefPathDictionary hands out its address, so callers
// must not delete it.
CWyXRefPathDictionary CWyUtilsDocuments::_xrefPathDictionary;

namespace
{
// The kind of file search for references and underlays.
constexpr int kReferenceHint = 5;

CWyString foundFile(const CWyString& name, OdDbDatabase* pDb)
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->FindFile(name, 0, pDb, kReferenceHint) : CWyString();
}

// Any link of the chain that is null counts as the check being off.
bool missingReferenceCheckOn()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyProfileOptions* pOptions = pProfile ? pProfile->GetOptions() : nullptr;
  CWyReferenceOptions* pReferences = pOptions ? pOptions->GetReferenceOptions() : nullptr;
  return pReferences && pReferences->IsMissingReferenceCheckOn();
}

CWyDatabase* activeDatabase()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  return pDocument ? pDocument->GetDatabase() : nullptr;
}

OdDbBlockTableRecordPtr blockOf(const OdDbXrefGraphNode& node)
{
  return OdDbBlockTableRecord::cast(node.btrId().openObject());
}

// The node's references that have not been looked at, each once: the graph
// of drawings that attach each other has cycles, and a drawing attached
// through several others needs no second look.
void visitOnce(OdDbXrefGraphNode* pNode, std::set<const OdDbXrefGraphNode*>& seen,
               const std::function<bool(OdDbXrefGraphNode&)>& visit)
{
  // pNode itself is not visited, so the caller enters it in seen beforehand. When visit returns
  // false the walk does not go below that reference, but goes on with its siblings.
  const int count = pNode->numOut();
  for (int i = 0; i < count; ++i)
  {
    OdDbXrefGraphNode* pOut = pNode->out(i);
    // A reference is entered before it is visited and descended into. With A and B attaching each
    // other, the way back from B finds A already in seen and stops.
    if (seen.insert(pOut).second && visit(*pOut))
      visitOnce(pOut, seen, visit);
  }
}

// A load of an unresolved reference, with the active drawing's DBMOD put
// back around it.
bool loads(OdDbBlockTableRecord& block)
{
  CWyDatabase* pActive = activeDatabase();
  const auto before = pActive ? pActive->getDBMOD() : 0;
  const OdResult result = OdDbXRefMan::load(&block);
  // The active drawing is asked for again because the pointer was taken before the load; the saved
  // value goes to whichever drawing is active now.
  if (CWyDatabase* pAfter = activeDatabase())
    pAfter->setDBMOD(decltype(pAfter->getDBMOD())(before));
  return result == eOk;
}

// Depth first, each node below the ones on the way down; a node already on
// the way down is a cycle and ends that descent.
void extractPaths(OdDbXrefGraphNode* pNode, std::vector<CWyString>& paths,
                  std::vector<const OdDbXrefGraphNode*>& way)
{
  // The way holds only the current descent, not everything seen. If A and B both attach C, C's
  // path is therefore listed twice, in the order A, C, B, C.
  way.push_back(pNode);
  const int count = pNode->numOut();
  for (int i = 0; i < count; ++i)
  {
    OdDbXrefGraphNode* pOut = pNode->out(i);
    if (std::find(way.begin(), way.end(), pOut) != way.end())
      continue;
    // A node without a block, or whose file is not found, adds no path, but the references below
    // it are still walked.
    if (const OdDbBlockTableRecordPtr pBlock = blockOf(*pOut); !pBlock.isNull())
    {
      const CWyString found = foundFile(CWyString(pBlock->pathName()), pBlock->database());
      if (!found.isEmpty())
        paths.push_back(found);
    }
    extractPaths(pOut, paths, way);
  }
  // Matches the push at the top. Without it, nodes of a finished branch would look like cycles to
  // the next one.
  way.pop_back();
}

// An object that is neither an image nor an underlay definition gives an empty name.
OdString activeFileNameOf(const OdDbObjectPtr& pObject)
{
  if (const OdDbRasterImageDefPtr pImage = OdDbRasterImageDef::cast(pObject); !pImage.isNull())
    return pImage->activeFileName();
  if (const OdDbUnderlayDefinitionPtr pUnderlay = OdDbUnderlayDefinition::cast(pObject); !pUnderlay.isNull())
    return pUnderlay->getActiveFileName();
  return OdString();
}
} // namespace

CWyXRefPathDictionary::~CWyXRefPathDictionary() = default;

CWyXRefPathDictionary::FoundPathMap& CWyXRefPathDictionary::GetFoundPathMap(CWyDatabase* database)
{
  return m_maps[database];
}

// Writes into the map kept for that drawing; a path already stored under the key is replaced.
void CWyXRefPathDictionary::AddFoundPath(CWyDatabase* database, CWyString key, CWyString foundPath)
{
  GetFoundPathMap(database)[key] = foundPath;
}

// Only a reference whose single parent is the root is not nested. One attached both directly and
// through another drawing has two parents and counts as nested.
bool CWyXRef::IsNested(const OdDbXrefGraph& graph, OdDbXrefGraphNode* node)
{
  return !(node->numIn() == 1 && node->in(0) == graph.rootNode());
}

void CWyXRef::ExtractNestedXrefPaths(OdDbDatabase* database, std::vector<CWyString>& paths, OdDbXrefGraphNode* node)
{
  if (!database)
    return;
  // Declared outside the block below because the root node taken from it is used until the walk
  // ends. A node passed in leaves this graph unused.
  OdDbXrefGraph graph;
  if (!node)
  {
    OdDbXrefGraph::getFrom(database, graph, false);
    node = graph.rootNode();
  }
  std::vector<const OdDbXrefGraphNode*> way;
  // Found paths are appended; what the caller already had in the vector stays.
  if (node)
    extractPaths(node, paths, way);
}

void CWyXRef::AddNestedXrefSearchPaths(OdDbDatabase* database, const std::vector<CWyString>& paths)
{
  if (!database)
    return;
  // The results are dropped: each path is merely put through the file search with this drawing.
  for (const CWyString& path : paths)
    foundFile(path, database);
}

CWyXRefPathDictionary* CWyUtilsDocuments::GetXRefPathDictionary()
{
  return &_xrefPathDictionary;
}

// The flag is only ever raised, never cleared, so the caller sets it to false first.
void CWyUtilsDocuments::CheckXRefsFileNotFound(OdSmartPtr<OdDbXrefGraphNode> node, bool& missing)
{
  if (node.isNull())
    return;
  std::set<const OdDbXrefGraphNode*> seen{node.get()};
  visitOnce(node.get(), seen, [&missing](OdDbXrefGraphNode& reference) {
    const OdDbBlockTableRecordPtr pBlock = blockOf(reference);
    if (pBlock.isNull())
      return false;
    // An unresolved reference is missing only if loading it fails. The walk does not stop at the
    // first miss, so later unresolved references still get their load.
    if (reference.xrefStatus() == OdDb::kXrfFileNotFound)
      missing = true;
    else if (reference.xrefStatus() == OdDb::kXrfUnresolved && !loads(*pBlock))
      missing = true;
    return true;
  });
}

// Without the named dictionary there are no definitions and so nothing missing, which gives false.
bool CWyUtilsDocuments::CheckUnderlaysFileNotFound(OdSmartPtr<CWyDatabase> database, const char* dictionaryName)
{
  if (database.isNull() || !dictionaryName)
    return false;
  const OdDbDictionaryPtr pNamed = OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject());
  const OdDbDictionaryPtr pDefinitions =
    pNamed.isNull() ? OdDbDictionaryPtr() : OdDbDictionary::cast(pNamed->getAt(OdString(dictionaryName), OdDb::kForRead));
  if (pDefinitions.isNull())
    return false;
  for (OdDbDictionaryIteratorPtr pIt = pDefinitions->newIterator(OdRx::kDictSorted); !pIt->done(); pIt->next())
  {
    const CWyString found = foundFile(CWyString(activeFileNameOf(pIt->getObject())), database.get());
    // QFileInfo::exists is false for an empty path, so a search that finds nothing counts as
    // missing. The first such definition ends the loop.
    if (!QFileInfo::exists(found))
      return true;
  }
  return false;
}

// With the check switched off this returns false before anything is searched or loaded, so false
// does not prove that all files are there.
bool CWyUtilsDocuments::IsXRefMissing(OdSmartPtr<CWyDatabase> database)
{
  if (database.isNull() || !missingReferenceCheckOn())
    return false;
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(database.get(), graph, false);
  if (!graph.rootNode())
    return false;
  // The walk may load references and so mark the drawing as changed. The helper that loads
  // restores the active drawing's value; this one covers the drawing being checked, which can be a
  // different one.
  const auto status = database->getDBMOD();
  bool missing = false;
  CheckXRefsFileNotFound(graph.rootNode(), missing);
  if (database->getDBMOD() != status)
    database->setDBMOD(status);
  // Both results are taken before they are combined, so both dictionaries are searched even when a
  // reference is already known to be missing.
  const bool pdfMissing = CheckUnderlaysFileNotFound(database, "ACAD_PDFDEFINITIONS");
  const bool dgnMissing = CheckUnderlaysFileNotFound(database, "ACAD_DGNDEFINITIONS");
  return missing || pdfMissing || dgnMissing;
}
