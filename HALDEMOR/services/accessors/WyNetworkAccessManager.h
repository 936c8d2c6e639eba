// CWyNetworkAccessManager: the application's network access, a QObject.
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <QtCore/QObject>
#include "core/WyReservedSlots.h"

class CWyNetworkAccessManager : public QObject
{
public:
  CWyNetworkAccessManager() = default;

  WY_RESERVED_FIRST_DECADE
};
