// Texts and web addresses turned into the forms used for resource names and
// property-list keys.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyUtilsResources
{
public:
  // Lower case, every character other than a-z and 0-9 a separator, runs of
  // separators one hyphen, none at the ends: "Hello, World 2" gives
  // "hello-world-2".
  static QString resourceStringSimplified(QString const& text);
  // The address without a leading "www.".
  static QString resourceStringUrl4PList(QString const& url);
  // resourceStringUrl4PList with its dot-separated parts in reverse order,
  // empty parts kept: "www.example.com" gives "com.example".
  static QString resourceStringUrl4PListReversed(QString const& url);
};
