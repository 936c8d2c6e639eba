// The found paths of external references per open drawing, and the walks
// over a drawing's reference graph.
#pragma once
#include <map>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyDatabase;
class OdDbDatabase;
class OdDbXrefGraph;
class OdDbXrefGraphNode;

class HALDEMOR_EXPORT CWyXRefPathDictionary
{
public:
  // Ordered by CWyString::compare, with case.
  typedef std::map<CWyString, CWyString> FoundPathMap;

  virtual ~CWyXRefPathDictionary();

  // The drawing's map of keys to found paths; an empty one for a drawing
  // met for the first time. Entries are never removed.
  FoundPathMap& GetFoundPathMap(CWyDatabase* database);
  // Afterwards the map holds foundPath under key.
  void AddFoundPath(CWyDatabase* database, CWyString key, CWyString foundPath);

private:
  std::map<CWyDatabase*, FoundPathMap> m_maps;
};

class HALDEMOR_EXPORT CWyXRef
{
public:
  // False when the node's only referrer is the graph's root.
  static bool IsNested(const OdDbXrefGraph& graph, OdDbXrefGraphNode* node);
  // Appends the found paths of the references below the node (the root of
  // the drawing's own graph for null), depth first; a reference reached
  // through two drawings is listed twice, and a drawing met again on the
  // way down (a cycle) ends that descent.
  static void ExtractNestedXrefPaths(OdDbDatabase* database, std::vector<CWyString>& paths,
                                     OdDbXrefGraphNode* node = nullptr);
  // Hands each path to the application's file search.
  static void AddNestedXrefSearchPaths(OdDbDatabase* database, const std::vector<CWyString>& paths);
};
