// CWyDbExtension: what this system's edition of the SDK adds to every
// database. Here, the undo and redo controllers of a database, which the
// controllers' module (or a test) supplies through a factory.
#pragma once

class OdDbDatabase;
class OdDbUndoController;

// Makes or finds the controllers of a database; they stay the factory's.
class CWyUndoControllerFactory
{
public:
  virtual ~CWyUndoControllerFactory() = default;
  virtual OdDbUndoController* undoController(OdDbDatabase* pDatabase) = 0;
  virtual OdDbUndoController* redoController(OdDbDatabase* pDatabase) = 0;
};

class CWyDbExtension
{
public:
  // The database's controllers; null without a factory or when it has none.
  OdDbUndoController* GetWyUndoController(OdDbDatabase* pDatabase);
  OdDbUndoController* GetWyRedoController(OdDbDatabase* pDatabase);

  // Stand-in only, in place of the module that serves the controllers:
  // installs the factory (null: none) and answers the one it replaces. The
  // factory is not owned and must outlive its installation.
  CWyUndoControllerFactory* SetUndoControllerFactory(CWyUndoControllerFactory* pFactory);

private:
  CWyUndoControllerFactory* m_pFactory = nullptr;
};

// The extension of the process; never null.
CWyDbExtension* GetWyDbExtension();
