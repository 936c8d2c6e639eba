// Byte images of the multi-process test switches as Qt's default data stream
// writes them, read from data/text/atf_switches.txt
// (tests/services/oracles/atf_oracle.py): "default" and "mixed".
#pragma once
#include <string>

#include <QtCore/QByteArray>

#include "support/OracleTable.h"

inline QByteArray atfSwitches(const std::string& name)
{
  return QByteArray::fromStdString(oracleNamed("atf_switches.txt", name).bytes(1));
}
