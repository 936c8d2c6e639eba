// CWyRecentlyErased: the objects the user erased last. Implemented by the
// application; the library fixes the order of its operations. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once

class CWyRecentlyErased
{
public:
  CWyRecentlyErased() = default;
  virtual ~CWyRecentlyErased();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
};
