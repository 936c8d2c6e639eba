// Code-page conversions of the SDK.
#pragma once
#include <string>

#include "SdkExport.h"
#include "root/OdArray.h"
#include "root/OdString.h"
#include "root/OdCodePage.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdCharMapper
{
public:
  // The SDK identifier of a Windows ANSI code page; CP_UNDEFINED when unknown.
  static OdCodePageId ansiCpToAcadCp(unsigned int ansiCodePage);
  // The Windows code page of an SDK identifier; 0 for CP_UNDEFINED and the
  // identifiers that have no Windows number.
  static unsigned int acadCpToAnsiCp(OdCodePageId codePage);

  // Decodes 8-bit text: CP_UNDEFINED, unknown identifiers and pages
  // without a decoder on this system decode as Windows-1252; CP_UTF_8 is UTF-8.
  static std::wstring decode(const char* text, int length, OdCodePageId codePage);

  // 8-bit text in the code page (the fallbacks as for decode); characters
  // the page lacks become \U+XXXX, one escape per UTF-16 unit.
  static std::string encodeEscaped(const OdChar* text, int length, OdCodePageId codePage);

  // UTF-8 bytes of the first length characters, followed by a NUL byte.
  // Surrogates and values beyond U+10FFFF become U+FFFD.
  static void unicodeToUtf8(const OdChar* text, int length, OdAnsiCharArray& utf8);

  // Registers the code page of a big-font file for the rest of the process;
  // a later registration of the same name (case ignored) replaces it.
  static void addBigFontWithCodepage(const OdString& bigFontFileName, OdCodePageId codePage);
  // An addition of this SDK: the registered code page of a big-font file (case
  // ignored), CP_UNDEFINED with found false when none is registered.
  static OdCodePageId bigFontCodepage(const OdString& bigFontFileName, bool& found);
};
