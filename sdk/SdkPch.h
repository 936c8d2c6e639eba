// Precompiled header of the SDK: only stable, heavy system and Qt headers.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTextCodec>
