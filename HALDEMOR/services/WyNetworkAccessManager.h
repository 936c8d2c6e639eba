// CWyNetworkAccessManager: the application's network access, a QObject.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <QtCore/QObject>

class CWyNetworkAccessManager : public QObject
{
public:
  CWyNetworkAccessManager() = default;

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
};
