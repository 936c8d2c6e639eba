// History records: every command that runs and every value a command
// receives can be kept as a record, a command record with its names, flags
// and arguments or an argument record with one value. Records turn
// themselves into the text that the command line shows and that the session
// log keeps. The application keeps the records of a document and decides
// when to make them.
//
// Secrets: a value whose chain holds an element of type 5027 is never kept,
// so it reaches neither the session log nor a history text. A prompt that
// asks for a password or other credentials marks its answer with type 5027
// before handing it to a history record. Entity names (5006) and selection
// sets (5007) at the head of a value are not kept either.
#pragma once
#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "db/filer/ResBuf.h"
#include "root/SmartPtr.h"

class CWyUnitsFormatter;

class HALDEMOR_EXPORT CWyHistoryObject
{
public:
  virtual ~CWyHistoryObject();

  virtual bool IsCommand() const = 0;
  virtual bool IsArg() const = 0;
  // Appends the record's text to out; false when there is nothing to show
  // or the value has no full text.
  virtual bool ToString(CWyString& out, const CWyUnitsFormatter* pFormatter) const = 0;
  // A deep copy, owned by the caller.
  virtual CWyHistoryObject* Copy() = 0;
};

class HALDEMOR_EXPORT CWyHistoryArg : public CWyHistoryObject
{
public:
  virtual OdSmartPtr<OdResBuf> GetData() const = 0;
  // The value must not be null.
  virtual void SetData(OdSmartPtr<OdResBuf> pValue) = 0;

  // A new argument record holding the value (through SetData), owned by the
  // caller.
  static CWyHistoryArg* Create(OdSmartPtr<OdResBuf> pValue);
  // The record when it is an argument record, else null; pObject must not
  // be null.
  static CWyHistoryArg* Cast(const CWyHistoryObject* pObject);
};

class HALDEMOR_EXPORT CWyHistoryCommand : public CWyHistoryObject
{
public:
  virtual OdSmartPtr<OdResBuf> GetData() const = 0;
  virtual void SetData(OdSmartPtr<OdResBuf> pValue) = 0;
  virtual const CWyString& GetNameLocal() const = 0;
  virtual const CWyString& GetNameGlobal() const = 0;
  // The command's flags word.
  virtual int GetFlags() const = 0;
  virtual unsigned GetArgCount() = 0;
  // Null when index is not below the count.
  virtual CWyHistoryObject* GetArg(unsigned index) = 0;
  // Takes ownership and writes the argument to the session log at once.
  virtual void AddArg(CWyHistoryObject* pArg) = 0;

  // A new command record without value and arguments, owned by the caller.
  static CWyHistoryCommand* Create(const CWyString& localName, const CWyString& globalName, int flags);
  // The record when it is a command record, else null; pObject must not be
  // null.
  static CWyHistoryCommand* Cast(const CWyHistoryObject* pObject);
};

// A record holding one value, over either abstract record class. The value
// is null when the record keeps none.
template <class Base>
class HALDEMOR_EXPORT CWyHistoryArgImplT : public Base
{
public:
  bool IsCommand() const override { return false; }
  bool IsArg() const override { return true; }
  // The value shares the caller's chain; a value that is not kept (see the
  // top of this file) leaves the record without one.
  void SetData(OdSmartPtr<OdResBuf> pValue) override;
  OdSmartPtr<OdResBuf> GetData() const override { return m_pData; }
  // "^C" for a recorded cancel (-5002), nothing for no value (5000), else
  // the chain's text; false without a value.
  bool ToString(CWyString& out, const CWyUnitsFormatter* pFormatter) const override;
  // An argument record with a copy of the whole value chain.
  CWyHistoryObject* Copy() override;

protected:
  OdSmartPtr<OdResBuf> m_pData;
};

extern template class CWyHistoryArgImplT<CWyHistoryArg>;
extern template class CWyHistoryArgImplT<CWyHistoryCommand>;

class HALDEMOR_EXPORT CWyHistoryCommandImpl : public CWyHistoryArgImplT<CWyHistoryCommand>
{
public:
  CWyHistoryCommandImpl(const CWyString& localName, const CWyString& globalName, int flags);
  ~CWyHistoryCommandImpl() override;

  bool IsCommand() const override { return true; }
  bool IsArg() const override { return false; }
  // The value's text, else the global name, on the first line; then each
  // argument that is no command record, each on a line of its own unless its
  // text already ends with a line feed or a space. False and nothing
  // appended without value and global name.
  bool ToString(CWyString& out, const CWyUnitsFormatter* pFormatter) const override;
  // The value, both names, the flags and a copy of every argument.
  CWyHistoryObject* Copy() override;

  const CWyString& GetNameLocal() const override { return m_localName; }
  const CWyString& GetNameGlobal() const override { return m_globalName; }
  int GetFlags() const override { return m_flags; }
  unsigned GetArgCount() override { return static_cast<unsigned>(m_args.size()); }
  CWyHistoryObject* GetArg(unsigned index) override;
  void AddArg(CWyHistoryObject* pArg) override;

private:
  CWyString m_localName;
  CWyString m_globalName;
  int m_flags;
  std::vector<std::unique_ptr<CWyHistoryObject>> m_args;
};
