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

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  virtual void Reserved12() = 0;
  virtual void Reserved13() = 0;
  virtual void Reserved14() = 0;
  virtual void Reserved15() = 0;
  virtual void Reserved16() = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;
  virtual void Reserved19() = 0;
  // A source copies and pastes nothing unless it says otherwise; 2 says so.
  virtual int Copy();
  virtual int Paste();

  // Not owned.
  void SetModel(CWyDesignResourceModel* pModel) { m_pModel = pModel; }
  CWyDesignResourceModel* GetModel() const { return m_pModel; }

private:
  CWyDesignResourceModel* m_pModel = nullptr;
};
