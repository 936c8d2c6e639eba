/*
 * Checks how OdSmartPtr and OdSharedPtr count, convert, compare and move, by reading numbers that
 * the pointed-to objects keep. The OdSmartPtr tests run in a fixture holding a TestClassesScope
 * and look at numRefs() and Dog::s_alive. Where a matched addRef and release would leave numRefs()
 * unchanged, CountedDog counts the addRef calls themselves. OdSharedPtr is judged by an int that
 * DerivedCounted raises on destruction. Checks for zero live dogs come after the test has dropped
 * its own pointers.
 */
#include "root/OdArray.h"
#include "root/SharedPtr.h"
#include "root/SmartPtr.h"
#include "sdk/root/RxTestClasses.h"
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <type_traits>
#include <utility>

namespace
{
class SmartPtrTest : public ::testing::Test
{
protected:
  TestClassesScope m_classes;
};

// Throws what the conversion throws; the error's classes are checked by the caller.
OdError_NotThatKindOfClass conversionError(const OdRxObject* pObject)
{
  try
  {
    OdSmartPtr<Dog> pDog(pObject);
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    return error;
  }
  // Reached only when the conversion succeeded. ADD_FAILURE records the failure without returning,
  // so a placeholder error with null classes still has to be returned.
  ADD_FAILURE() << "the conversion did not throw";
  return OdError_NotThatKindOfClass(nullptr, nullptr);
}
} // namespace

TEST_F(SmartPtrTest, APointerOfItsOwnClassIsReferencedWithoutAQuery)
{
  // detach() leaves the creation reference with pRaw, so the test must give it back with release()
  // at the end.
  Dog* pRaw = Dog::createObject().detach();
  {
    const OdSmartPtr<Dog> pDog(pRaw);
    EXPECT_EQ(pRaw->numRefs(), 2);
    const OdSmartPtr<Animal> pAnimal(pDog);
    const OdRxObjectPtr pObject(pRaw);
    // Four references: the raw one, pDog, pAnimal and pObject.
    EXPECT_EQ(pRaw->numRefs(), 4);
    EXPECT_EQ(pAnimal.get(), pRaw);
  }
  EXPECT_EQ(pRaw->numRefs(), 1);
  pRaw->release();
  EXPECT_EQ(Dog::s_alive, 0);
}

TEST_F(SmartPtrTest, AConversionToAnotherClassIsCheckedAndThrows)
{
  const OdSmartPtr<Cat> pCat = Cat::createObject();
  const OdError_NotThatKindOfClass error = conversionError(pCat);
  EXPECT_EQ(error.code(), eNotThatKindOfClass);
  EXPECT_EQ(error.fromClass(), Cat::desc());
  EXPECT_EQ(error.toClass(), Dog::desc());
  EXPECT_THROW(OdSmartPtr<Dog>{pCat}, OdError_NotThatKindOfClass);
  // Two conversions have failed by now; a reference taken before the throw and not returned would
  // show here.
  EXPECT_EQ(pCat->numRefs(), 1);

  const OdRxObjectPtr pObject = Dog::createObject();
  const OdSmartPtr<Dog> pDog = pObject;
  EXPECT_EQ(pDog.get(), pObject.get());
  EXPECT_EQ(pDog->numRefs(), 2);
  // Null has no class to check, so it converts to a null pointer instead of throwing.
  EXPECT_TRUE(OdSmartPtr<Dog>(static_cast<const OdRxObject*>(nullptr)).isNull());
}

TEST_F(SmartPtrTest, AConversionReachesProtocolExtensions)
{
  const OdSmartPtr<SoundPE> pBark = makeSound(L"woof");
  Dog::desc()->addX(SoundPE::desc(), pBark);
  const OdSmartPtr<Dog> pDog = Dog::createObject();
  // The result is the SoundPE that addX put on Dog's class, so addX must run before this
  // conversion.
  const OdSmartPtr<SoundPE> pSound = pDog;
  EXPECT_EQ(pSound->sound(), OdString(L"woof"));
}

TEST_F(SmartPtrTest, CastAnswersNullInsteadOfThrowing)
{
  const OdSmartPtr<Cat> pCat = Cat::createObject();
  EXPECT_TRUE(Dog::cast(pCat).isNull());
  EXPECT_TRUE(Dog::cast(nullptr).isNull());
  EXPECT_EQ(Animal::cast(pCat).get(), pCat.get());
  EXPECT_EQ(pCat->numRefs(), 1);
}

TEST_F(SmartPtrTest, AttachDetachAndReleaseMoveReferencesWithoutCounting)
{
  OdSmartPtr<Dog> pDog;
  pDog.attach(new OdRxObjectImpl<Dog>());
  EXPECT_EQ(pDog->numRefs(), 1);
  Dog* pRaw = pDog.detach();
  EXPECT_TRUE(pDog.isNull());
  EXPECT_EQ(pRaw->numRefs(), 1);

  // The attach tag takes over the reference pRaw holds; without it the constructor would add a
  // second one.
  OdSmartPtr<Dog> pOwner(pRaw, kOdRxObjAttach);
  OdSmartPtr<Dog> pCopy = pOwner;
  // Drops only pOwner's reference, 2 to 1, and leaves pOwner null while pCopy keeps the dog alive.
  pOwner.release();
  EXPECT_TRUE(pOwner.isNull());
  EXPECT_EQ(pCopy->numRefs(), 1);
  pCopy = nullptr;
  EXPECT_EQ(Dog::s_alive, 0);
}

TEST_F(SmartPtrTest, ComparisonsUseTheObjectAddress)
{
  const OdSmartPtr<Dog> pFirst = Dog::createObject();
  const OdSmartPtr<Dog> pSecond = Dog::createObject();
  const OdRxObjectPtr pSameAsFirst = pFirst;
  const OdSmartPtr<Dog> pNull;

  EXPECT_TRUE(pFirst == pSameAsFirst);
  EXPECT_FALSE(pFirst != pSameAsFirst);
  EXPECT_TRUE(pFirst != pSecond);
  EXPECT_EQ(pFirst < pSecond, pFirst.get() < pSecond.get());
  EXPECT_FALSE(pFirst < pSameAsFirst);
  EXPECT_TRUE(pFirst == pFirst.get());
  EXPECT_TRUE(pNull == nullptr);
  EXPECT_FALSE(pNull);
  EXPECT_TRUE(pFirst);

  std::map<OdRxObjectPtr, int> byObject;
  byObject[pFirst] = 1;
  byObject[pSecond] = 2;
  // Equal address means equal key, so this overwrites the 1 stored under pFirst and the map stays
  // at two entries.
  byObject[pSameAsFirst] = 3;
  EXPECT_EQ(byObject.size(), 2u);
  EXPECT_EQ(byObject[pFirst], 3);
}

namespace
{
struct Counted
{
  explicit Counted(int* pDestroyed) : m_pDestroyed(pDestroyed) {}
  virtual ~Counted() = default;
  // Not owned; the int must outlive the object, whose destructor writes to it.
  int* m_pDestroyed;
};

struct DerivedCounted : Counted
{
  using Counted::Counted;
  // Only this destructor counts, so the total proves that deleting through Counted reaches the
  // derived class.
  ~DerivedCounted() override { ++*m_pDestroyed; }
};
} // namespace

TEST(SharedPtrTest, TheLastOwnerDeletesThroughTheVirtualDestructor)
{
  int destroyed = 0;
  {
    OdSharedPtr<Counted> pFirst(new DerivedCounted(&destroyed));
    {
      const OdSharedPtr<Counted> pCopy = pFirst;
      OdSharedPtr<Counted> pAssigned;
      pAssigned = pCopy;
      EXPECT_EQ(pAssigned.get(), pFirst.get());
    }
    EXPECT_EQ(destroyed, 0);
    const OdSharedPtr<Counted> pMoved(std::move(pFirst));
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);

  OdSharedPtr<Counted> pReplaced(new DerivedCounted(&destroyed));
  // Assigning a raw pointer deletes the old object, 1 to 2; the new one is still alive at the
  // check.
  pReplaced = new DerivedCounted(&destroyed);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(OdSharedPtr<Counted>().isNull());
}

namespace
{
// Counts the references it is given.
class CountedDog : public OdRxObjectImpl<Dog>
{
public:
  void addRef() override
  {
    ++m_addRefs;
    OdRxObjectImpl<Dog>::addRef();
  }
  // Never lowered by a release, so even a reference that was given back stays visible.
  int m_addRefs = 0;
};

OdSmartPtr<CountedDog> countedDog()
{
  // Attaching adopts the creation reference, so m_addRefs starts at 0 while numRefs() is 1.
  return OdSmartPtr<CountedDog>(new CountedDog(), kOdRxObjAttach);
}
} // namespace

// A growing std::vector moves copyable elements only if their move constructor cannot throw;
// otherwise it copies them, which would count references.
static_assert(std::is_nothrow_move_constructible<OdSmartPtr<Dog>>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_assignable<OdSmartPtr<Dog>>::value, "moves cannot throw");
static_assert(std::is_nothrow_constructible<OdSmartPtr<Animal>, OdSmartPtr<Dog>&&>::value,
              "a move to a base class cannot throw");

TEST_F(SmartPtrTest, MovesHandTheReferenceOverUncountedAndLeaveTheSourceNull)
{
  const OdSmartPtr<CountedDog> pDog = countedDog();
  // pDog is const, so this is a copy and makes the one addRef the rest of the test allows.
  OdSmartPtr<Dog> pFirst = pDog;
  ASSERT_EQ(pDog->m_addRefs, 1);

  OdSmartPtr<Dog> pMoved(std::move(pFirst));
  EXPECT_TRUE(pFirst.isNull());
  OdSmartPtr<Animal> pBase(std::move(pMoved));
  EXPECT_TRUE(pMoved.isNull());
  OdSmartPtr<Animal> pAssigned;
  pAssigned = std::move(pBase);
  EXPECT_TRUE(pBase.isNull());
  EXPECT_EQ(pAssigned.get(), static_cast<Animal*>(pDog.get()));
  EXPECT_EQ(pDog->m_addRefs, 1);
  EXPECT_EQ(pDog->numRefs(), 2);

  // Moving a pointer onto itself must neither null it nor drop its reference.
  moveAssign(pAssigned, pAssigned);
  EXPECT_EQ(pAssigned.get(), static_cast<Animal*>(pDog.get()));
  EXPECT_EQ(pDog->numRefs(), 2);
}

TEST_F(SmartPtrTest, AMoveOntoAHolderReleasesItsObjectAndTheSourceCanBeReused)
{
  OdSmartPtr<Dog> pHolder = Dog::createObject();
  OdSmartPtr<Dog> pSource = Dog::createObject();
  ASSERT_EQ(Dog::s_alive, 2);
  Dog* pRaw = pSource.get();
  // The dog pHolder held loses its last reference here, so the live count falls from 2 to 1.
  pHolder = std::move(pSource);
  EXPECT_EQ(Dog::s_alive, 1);
  EXPECT_EQ(pHolder.get(), pRaw);
  EXPECT_EQ(pRaw->numRefs(), 1);

  pSource = Dog::createObject();
  EXPECT_EQ(Dog::s_alive, 2);
  pSource.get()->m_name = L"again";
  OdSmartPtr<Dog> pCopy = pSource;
  EXPECT_EQ(pCopy->m_name, OdString(L"again"));
  pHolder = nullptr;
  pSource = nullptr;
  pCopy = nullptr;
  EXPECT_EQ(Dog::s_alive, 0);
}

// Entries of a smart pointer and an array of them, as selection keeps its
// paths: a growing vector moves them and counts no reference.
TEST_F(SmartPtrTest, AGrowingVectorOfEntriesMovesThemUncounted)
{
  const OdSmartPtr<CountedDog> pKey = countedDog();
  const OdSmartPtr<CountedDog> pPiece = countedDog();
  OdRxObjectPtrArray pieces;
  pieces.append(OdRxObjectPtr(pPiece.get()));
  // Taken after the array is filled, so only references added by the entries would change it.
  const int piecesRefs = pPiece->m_addRefs;

  constexpr int kEntries = 1000;
  std::vector<std::pair<OdSmartPtr<Dog>, OdRxObjectPtrArray>> entries;
  for (int i = 0; i < kEntries; ++i)
    entries.emplace_back(pKey, pieces);
  EXPECT_GT(entries.capacity(), 0u);
  // One addRef for each entry's copy of pKey; copying during growth would push this above 1000.
  EXPECT_EQ(pKey->m_addRefs, kEntries);
  EXPECT_EQ(pKey->numRefs(), kEntries + 1);
  EXPECT_EQ(pPiece->m_addRefs, piecesRefs);
  // Same buffer address: the entries share the array's storage, which is why pPiece gained no
  // reference.
  EXPECT_EQ(entries.back().second.getPtr(), pieces.getPtr());
  entries.clear();
  EXPECT_EQ(pKey->numRefs(), 1);
}
