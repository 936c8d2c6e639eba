// Decodings of the SDK code pages by Python's codecs, written into data/text/
// by tests/sdk/oracles/codepage_oracle.py: codepage_bytes.txt, the code point
// of every byte 0x80..0xFF of the single-byte pages that Python decodes
// strictly; codepage_texts.txt, sample texts of the multi-byte pages encoded
// by Python. Each record starts with the page's number and its name.
#pragma once
#include <string>
#include <vector>

#include "root/OdCodePage.h"
#include "support/OracleTable.h"

struct CodePageByte
{
  OdCodePageId page;
  unsigned char byte;
  unsigned int codePoint;
};

struct CodePageText
{
  OdCodePageId page;
  std::string bytes;
  std::wstring text;
};

inline std::vector<CodePageByte> codePageBytes()
{
  return oracleTable<CodePageByte>("codepage_bytes.txt", [](const OracleRecord& r) {
    return CodePageByte{OdCodePageId(r.integer(0)), static_cast<unsigned char>(r.integer(2)),
                        static_cast<unsigned int>(r.integer(3))};
  });
}

inline std::vector<CodePageText> codePageTexts()
{
  return oracleTable<CodePageText>("codepage_texts.txt", [](const OracleRecord& r) {
    std::wstring text;
    for (unsigned long codePoint : r.hexNumbers(3))
      text += wchar_t(codePoint);
    return CodePageText{OdCodePageId(r.integer(0)), r.bytes(2), text};
  });
}
