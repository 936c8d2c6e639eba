// CWyDesignDataSource: a source of design data behind a design-resource
// model, implemented by the application. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyDesignResourceModel;

class HALDEMOR_EXPORT CWyDesignDataSource
{
public:
  CWyDesignDataSource() = default;
  virtual ~CWyDesignDataSource();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  // A source copies and pastes nothing unless it says otherwise; 2 says so.
  virtual int Copy();
  virtual int Paste();

  // Not owned.
  void SetModel(CWyDesignResourceModel* pModel) { m_pModel = pModel; }
  CWyDesignResourceModel* GetModel() const { return m_pModel; }

private:
  CWyDesignResourceModel* m_pModel = nullptr;
};
