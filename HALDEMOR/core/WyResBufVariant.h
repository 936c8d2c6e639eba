// CWyResBufVariant: a typed value in one SDK result buffer, with the database
// that resolves its object references. Each constructor picks the buffer's
// code for its type; the conversions read the buffer whatever its code.
// Copies share the buffer.
#pragma once
#include "HaldemorExport.h"
#include "cm/CmColor.h"
#include "cm/CmTransparency.h"
#include "db/objects/DbAnnotationScale.h"
#include "db/ids/DbObjectId.h"
#include "db/core/OdDb.h"
#include "db/filer/ResBuf.h"
#include "root/OdCodePage.h"
#include "root/OdDbDate.h"

class CWyDatabase;
class OdDbDwgFiler;

class HALDEMOR_EXPORT CWyResBufVariant
{
public:
  CWyResBufVariant(OdString const& value);                // 5005
  CWyResBufVariant(bool value);                           // 5003, 1 or 0
  CWyResBufVariant(signed char value);                    // 280
  CWyResBufVariant(short value);                          // 5003
  CWyResBufVariant(int value);                            // 5010
  CWyResBufVariant(OdInt64 value);                        // 160
  CWyResBufVariant(unsigned int value);                   // 5010, the same bits
  CWyResBufVariant(double value);                         // 5001
  CWyResBufVariant(OdGePoint2d const& value);             // 5002
  CWyResBufVariant(OdGePoint3d const& value);             // 5009
  CWyResBufVariant(OdGeVector2d const& value);            // 5002
  CWyResBufVariant(OdGeVector3d const& value);            // 5009
  CWyResBufVariant(OdBinaryData const& value);            // 310
  CWyResBufVariant(OdCmColor const& value);               // 5011
  CWyResBufVariant(OdCmTransparency const& value);        // 5010, the 32-bit value
  CWyResBufVariant(OdDbHandle const& value);              // 5005, the hexadecimal text
  CWyResBufVariant(OdDbObjectId const& value);            // 330
  CWyResBufVariant(OdDbHardPointerId const& value);       // 330
  CWyResBufVariant(OdDb::EndCaps value);                  // 5003
  CWyResBufVariant(OdDb::JoinStyle value);                // 5003
  CWyResBufVariant(OdDb::PlotStyleNameType value);        // 5003
  CWyResBufVariant(OdCodePageId value);                   // 5003
  CWyResBufVariant(OdDb::LineWeight value);               // 5003
  CWyResBufVariant(OdDb::ProxyImage value);               // 5003
  CWyResBufVariant(OdTimeStamp const& value);             // 5001, the Julian date
  CWyResBufVariant(OdDbAnnotationScalePtr const& pScale); // 5005, the name; "1:1" for null
  // A copy of the buffer (its own, not shared) and the database.
  CWyResBufVariant(OdResBufPtr const& pResBuf, CWyDatabase const* pDb);
  // A text literal would otherwise become a bool.
  template <class T>
  CWyResBufVariant(T const*) = delete;
  CWyResBufVariant(CWyResBufVariant const& other) = default;
  CWyResBufVariant& operator=(CWyResBufVariant const& other) = default;
  virtual ~CWyResBufVariant();

  operator OdString() const;
  // Kinds 4 and 5: the integer is not 0; kind 3: the bool; otherwise false.
  operator bool() const;
  operator signed char() const;
  operator short() const;
  operator int() const;
  operator unsigned int() const;
  operator unsigned char() const;
  operator unsigned short() const;
  operator double() const;
  operator OdGePoint2d() const;
  operator OdGePoint3d() const;
  operator OdGeVector2d() const;
  operator OdGeVector3d() const;
  // Shares the buffer's bytes.
  operator OdBinaryData() const;
  operator OdCmColor() const;
  operator OdCmTransparency() const;
  operator OdDbHandle() const;
  // Resolved in the variant's database.
  operator OdDbObjectId() const;
  operator OdDbHardPointerId() const;
  operator OdDb::EndCaps() const;
  operator OdDb::JoinStyle() const;
  operator OdDb::PlotStyleNameType() const;
  operator OdCodePageId() const;
  operator OdDb::LineWeight() const;
  operator OdDb::ProxyImage() const;
  operator OdTimeStamp() const;
  operator OdDbDate() const;
  // The scale named by the text in the database's annotation scales; null
  // when there is none of that name or the variant has no database. A
  // context of another class throws OdError_NotThatKindOfClass.
  operator OdDbAnnotationScalePtr() const;

  // The variant's own buffer, shared.
  OdResBufPtr GetResBuf() const;

  // Numeric order across codes: reals (5001, 5004, 5008) compare as doubles
  // with anything numeric, the integers (5003, 5010, 280) as 32-bit values; a
  // boolean (290) only on the left against 5003, 5010 or 290. Any other
  // pairing, text included, is false for all four.
  bool operator<(CWyResBufVariant const& other) const;
  bool operator<=(CWyResBufVariant const& other) const;
  bool operator>(CWyResBufVariant const& other) const;
  bool operator>=(CWyResBufVariant const& other) const;

  // The code as a 16-bit integer, then the value by the code's kind. False
  // for a kind without a filed form (the code is filed, so that a reader
  // stops there instead of taking the next value for this one).
  [[nodiscard]] bool Write(OdDbDwgFiler* pFiler) const;
  // A new buffer of the code read, and the filer's database. False for a
  // kind without a filed form; the new buffer then has its code and no
  // value. A byte count beyond what the filer holds throws eEndOfFile; a
  // filer error leaves the variant as it was.
  [[nodiscard]] bool Read(OdDbDwgFiler* pFiler);

private:
  OdResBufPtr m_pResBuf;
  CWyDatabase const* m_pDatabase = nullptr;
};
