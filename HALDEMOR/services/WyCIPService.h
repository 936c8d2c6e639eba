// CWyCIPService: the usage-data service of the application. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once

class CWyCIPService
{
public:
  CWyCIPService() = default;
  virtual ~CWyCIPService();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  // A slot the application leaves as it is.
  virtual void Reserved09() {}
};
