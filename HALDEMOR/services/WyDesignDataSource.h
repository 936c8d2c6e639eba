// CWyDesignDataSource: a source of design data behind a design-resource
// model, implemented by the application. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once

class CWyDesignResourceModel;

class CWyDesignDataSource
{
public:
  CWyDesignDataSource() = default;
  virtual ~CWyDesignDataSource();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  // A source copies and pastes nothing unless it says otherwise; 2 says so.
  virtual int Copy();
  virtual int Paste();

  // Not owned.
  void SetModel(CWyDesignResourceModel* pModel) { m_pModel = pModel; }
  CWyDesignResourceModel* GetModel() const { return m_pModel; }

private:
  CWyDesignResourceModel* m_pModel = nullptr;
};
