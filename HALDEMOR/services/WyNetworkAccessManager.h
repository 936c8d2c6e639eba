// CWyNetworkAccessManager: the application's network access, a QObject.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <QtCore/QObject>

class CWyNetworkAccessManager : public QObject
{
public:
  CWyNetworkAccessManager() = default;

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
};
