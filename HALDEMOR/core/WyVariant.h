// CWyVariant: a tagged value of one of twelve kinds, the value type of the
// exported interface for property values. WY_VARIANT holds one field per
// kind; the tag says which one is meaningful, the others keep their initial
// values and are carried along by copies.
#pragma once
#include "HaldemorExport.h"
#include "cm/CmColor.h"
#include "cm/CmTransparency.h"
#include "core/WyString.h"
#include "core/WyVariantCollection.h"
#include "core/WyVariantCollectionElement.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"

class CWyDocument;
class OdDbDictionary;
class QByteArray;

struct WY_VARIANT
{
  unsigned char* m_pVoid = nullptr; // owned, from odrxAlloc
  int m_nVoidSize = 0;
  double m_dValue = 0.0;
  // The number is to be converted with the drawing's units; carried only.
  bool m_bUseUnitsConversion = true;
  CWyString m_sValue;
  int m_nValue = 0;
  OdCmColor m_Color;
  CWyVariantCollectionElement m_CollectionElement;
  CWyVariantCollection m_Collection;
  OdDbObjectId m_Id;
  OdGePoint2d m_Point2d;
  OdGePoint3d m_Point3d;
  OdCmTransparency m_Transparency;
};

class HALDEMOR_EXPORT CWyVariant : private WY_VARIANT
{
public:
  enum Type
  {
    kTypeNull = 0,
    kTypeVoid = 1,
    kTypeDouble = 2,
    kTypeString = 3,
    kTypeInt32 = 4,
    kTypeColor = 5,
    kTypeCollection = 6,
    kTypeCollectionElement = 7,
    kTypeObjectId = 8,
    kTypePoint2d = 9,
    kTypePoint3d = 10,
    kTypeTransparency = 11
  };

  CWyVariant();
  CWyVariant(CWyVariant const& other);
  // Takes the other variant's value over and leaves it null.
  CWyVariant(CWyVariant&& other);
  // A null pointer gives a null variant.
  CWyVariant(CWyVariant const* pOther);
  // Copies size bytes into a block of the variant's own.
  CWyVariant(void const* data, int size);
  CWyVariant(double value, bool useUnitsConversion);
  CWyVariant(CWyString const& value);
  CWyVariant(int value);
  CWyVariant(OdCmColor const& value);
  CWyVariant(CWyVariantCollection const& value);
  CWyVariant(CWyVariantCollectionElement const& value);
  CWyVariant(OdDbObjectId const& value);
  CWyVariant(OdGePoint2d const& value);
  CWyVariant(OdGePoint3d const& value);
  CWyVariant(OdCmTransparency const& value);
  virtual ~CWyVariant();

  CWyVariant& operator=(CWyVariant const& other);
  CWyVariant& operator=(CWyVariant&& other);
  // Becomes a copy of the other variant, tag and every field.
  void SetValue(CWyVariant const& other);
  // A text appended to a collection becomes a new untagged item that is
  // made active; anything else replaces this variant.
  CWyVariant& operator+=(CWyVariant const& other);

  bool IsNull() const;
  int GetType() const;
  bool UseUnitsConversion() const;

  // Getters of another kind answer a fallback: 0, 0.0, a null block of size
  // 0, or a shared default value.
  void const* GetVoid(int* size) const;
  double GetDouble() const;
  int GetInt32() const;
  // The value as display text: numbers "%.4f", integers "%i", the colour's
  // display name, the active item of a collection; empty for other kinds.
  CWyString GetString() const;
  OdCmColor const& GetColor() const;
  OdCmTransparency const& GetTransparency() const;
  OdDbObjectId const& GetId() const;
  OdGePoint2d const& GetPoint2d() const;
  OdGePoint3d const& GetPoint3d() const;
  CWyVariantCollectionElement const& GetCollectionElement() const;
  // For other kinds the shared empty collection, which must stay unchanged.
  CWyVariantCollection const& GetCollection() const;
  CWyVariantCollection& GetCollection();

  // The byte-stream record of this variant. Object ids are stored as the
  // names that describe them (GetIdDescription).
  QByteArray Save() const;
  // Replaces this variant with the one recorded in data; object ids are
  // resolved in the document's drawing and are null without one. Damaged
  // data loads as far as it goes and never reads beyond itself. A record of
  // an unknown tag, or an old byte-block record of the tag alone, leaves
  // this variant as it was.
  void Load(QByteArray& data, CWyDocument* document);

  // A symbol-table record: its table's keyword ("LAYER", ...) replaces
  // path, and name is its name. An object owned by a dictionary below the
  // named-objects dictionary: the dictionary's path is appended to path and
  // name is its key. Texts that cannot be described are left as they are.
  static void GetIdDescription(OdDbObjectId id, CWyString& path, CWyString& name);
  // Searches dictionary and the dictionaries below it for the owner of id
  // and appends its path, a backslash and the keys from the named-objects
  // dictionary down to the owner ("\" for the named-objects dictionary
  // itself). key is the path of dictionary itself without the leading
  // backslash, empty for the named-objects dictionary.
  [[nodiscard]] static bool BuildOwnerPath(OdSmartPtr<OdDbDictionary> dictionary, OdDbObjectId id,
                                           CWyString const& key, CWyString& path);
  // The entry name of the dictionary that path names below root; the null
  // id when a step or the entry is missing.
  static OdDbObjectId ResolvePath(OdSmartPtr<OdDbDictionary> root, CWyString const& path,
                                  CWyString const& name);

  static const CWyVariant kNull;
  static CWyVariantCollection m_NullCollection;
  static const CWyVariantCollectionElement m_NullCollectionElement;
  static char const* const varies; // "*VARIES*"

private:
  // The byte stream's two sides (WyVariantStream.cpp); they read and fill
  // the fields in place rather than through temporary variants.
  class Reader;
  class Writer;

  void releaseVoid();
  // Leaves this variant null after its value was moved away.
  void dropMovedValue();

  int m_nType;
};

// Same tag and equal values: numbers and point coordinates within 1e-10,
// collections by their active items, elements by their tags.
HALDEMOR_EXPORT bool operator==(CWyVariant const& a, CWyVariant const& b);
HALDEMOR_EXPORT bool operator!=(CWyVariant const& a, CWyVariant const& b);
