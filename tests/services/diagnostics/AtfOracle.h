// Byte images of the multi-process test switches as Qt's default data stream
// writes them, read from data/text/atf_switches.txt
// (tests/services/oracles/atf_oracle.py): "default" and "mixed".
#pragma once
#include <string>

#include <QtCore/QByteArray>

#include "support/OracleTable.h"

inline QByteArray atfSwitches(const std::string& name)
{
  for (const OracleRecord& r : oracleRecords("atf_switches.txt"))
    if (r.text(0) == name)
      return QByteArray::fromStdString(r.bytes(1));
  ADD_FAILURE() << "no switches " << name;
  return QByteArray();
}
