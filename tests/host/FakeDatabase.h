// A drawing database of the application, made with CWyFakeDatabase::create();
// the last point and whether the model layout is active are the test's to
// set.
#pragma once
#include <vector>

#include "documents/WyDatabase.h"

class CWyFakeDatabase : public CWyDatabase
{
public:
  // A database with the records every drawing has. Registers the fake host's
  // run-time classes first, which a database needs for its class.
  static OdSmartPtr<CWyFakeDatabase> create();

  OdGePoint3d getLASTPOINT() const override { return m_lastPoint; }
  bool IsModelLayoutActive() const override { return m_bModelLayoutActive; }
  void OnDialogClosed(bool accepted) override { m_dialogsClosed.push_back(accepted); }

  OdGePoint3d m_lastPoint;
  bool m_bModelLayoutActive = true;
  std::vector<bool> m_dialogsClosed;
};
