/*
 * Checks the object system: class paths and sizes, names and outers, default objects, casts, weak
 * pointers, garbage collection and asset loading. Objects go in two steps: MarkPendingKill makes
 * ordinary pointer reads give null at once, and CollectGarbage later frees the object with
 * everything inside it. All tests share one set of objects and slots, so an exact count from
 * CollectGarbage holds only if nothing else is waiting to be freed.
 */
#include "TestObjects.h"

#include <gtest/gtest.h>

TEST(ObjectModelTest, ClassesHaveEnginePathsAndHierarchy)
{
	UClass* Class = UTestSpecialPart::StaticClass();
	EXPECT_EQ(Class->GetName(), FString("TestSpecialPart"));
	EXPECT_EQ(Class->GetPathName(), FString("/Script/CoreUObjectTests.TestSpecialPart"));
	EXPECT_EQ(Class->GetFullName(), FString("Class /Script/CoreUObjectTests.TestSpecialPart"));
	EXPECT_TRUE(Class->IsChildOf(UTestPart::StaticClass()));
	EXPECT_TRUE(Class->IsChildOf(UObject::StaticClass()));
	EXPECT_FALSE(UTestPart::StaticClass()->IsChildOf(Class));
	// Written in lower case, as the lookup by path must ignore case.
	EXPECT_EQ(UClass::FindByPath("/script/coreuobjecttests.testspecialpart"), Class);

	UClass* ContentClass = UTestContentPart::StaticClass();
	EXPECT_EQ(ContentClass->GetPathName(), FString("/Game/Tests/BP_TestPart.BP_TestPart_C"));
	EXPECT_EQ(ContentClass->GetFullName(), FString("BlueprintGeneratedClass /Game/Tests/BP_TestPart.BP_TestPart_C"))
	    << "a content class is a generated one";
}

TEST(ObjectModelTest, ClassesKnowTheSizeOfTheirInstances)
{
	// Compared with sizeof for a base class, a derived class, a content class and an interface, so
	// a class that merely passed on its parent's size would be caught.
	const struct
	{
		UClass* Class;
		SIZE_T Size;
	} Cases[] = {
	    {UObject::StaticClass(), sizeof(UObject)},
	    {UTestListener::StaticClass(), sizeof(UTestListener)},
	    {UTestContentPart::StaticClass(), sizeof(UTestContentPart)},
	    {UTestInterface::StaticClass(), sizeof(UTestInterface)},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Case.Class->GetStructureSize(), Case.Size) << *Case.Class->GetName();
	}
	EXPECT_GT(UTestListener::StaticClass()->GetStructureSize(), UObject::StaticClass()->GetStructureSize());
}

TEST(ObjectModelTest, ObjectsKnowTheirOuterNameAndPath)
{
	UTestListener* Listener = NewListener(TEXT("Listener"));
	EXPECT_EQ(Listener->GetOuter(), GetTransientPackage());
	EXPECT_EQ(Listener->GetPathName(), FString("/Engine/Transient.Listener"));
	// A dot joins the package and its top-level object, and a colon joins that object and what
	// lies inside it.
	EXPECT_EQ(Listener->Part->GetPathName(), FString("/Engine/Transient.Listener:Part"));
	EXPECT_EQ(Listener->GetFullName(), FString("TestListener /Engine/Transient.Listener"));
	EXPECT_EQ(Listener->Part->GetOuter(), Listener);
	EXPECT_TRUE(Listener->Part->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_EQ(Listener->GetWorld(), nullptr);
}

TEST(ObjectModelTest, UnnamedObjectsGetUniqueNames)
{
	UTestPart* First = NewObject<UTestPart>();
	UTestPart* Second = NewObject<UTestPart>();
	EXPECT_TRUE(First->GetName().StartsWith("TestPart_"));
	EXPECT_NE(First->GetFName(), Second->GetFName());
	// The suffix follows a number the class name carries, so the two classes' objects never share a name.
	UTestPart_2* Numbered = NewObject<UTestPart_2>();
	EXPECT_TRUE(Numbered->GetName().StartsWith("TestPart_2_"));
	EXPECT_NE(Numbered->GetFName(), NewObject<UTestPart_2>()->GetFName());
}

TEST(ObjectModelTest, SubclassSwapsDefaultSubobjectClass)
{
	auto* Listener = NewObject<UTestListenerWithSpecialPart>();
	ASSERT_NE(Listener->Part, nullptr);
	EXPECT_EQ(Listener->Part->GetClass(), UTestSpecialPart::StaticClass());
	// The swap must stay with the subclass: a plain listener still gets the plain part.
	EXPECT_EQ(NewObject<UTestListener>()->Part->GetClass(), UTestPart::StaticClass());
}

TEST(ObjectModelTest, ClassDefaultObjectHoldsConstructedValuesAndHasNoWorld)
{
	const UTestListener* Default = GetDefault<UTestListener>();
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Default->GetName(), FString("Default__TestListener"));
	ASSERT_NE(Default->Part, nullptr);
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_EQ(Default, GetDefault<UTestListener>());
	// The default object is a full instance with its own part, but a search for objects of the
	// class must not return it.
	EXPECT_FALSE(GetObjectsOfClass<UTestListener>().Contains(const_cast<UTestListener*>(Default)));
}

TEST(ObjectModelTest, CastAndIsAIncludingNativeInterfaces)
{
	UObject* Listener = NewObject<UTestListener>();
	UObject* Part = NewObject<UTestPart>();
	EXPECT_NE(Cast<UTestListener>(Listener), nullptr);
	EXPECT_EQ(Cast<UTestListener>(Part), nullptr);
	EXPECT_EQ(Cast<UTestListener>(static_cast<UObject*>(nullptr)), nullptr);
	ASSERT_NE(Cast<ITestInterface>(Listener), nullptr);
	EXPECT_EQ(Cast<ITestInterface>(Listener)->GetAnswer(), 42);
	EXPECT_EQ(Cast<ITestInterface>(Part), nullptr);
	// The class is asked about UTestInterface, while the casts above use the native ITestInterface
	// type.
	EXPECT_TRUE(Listener->GetClass()->ImplementsInterface(UTestInterface::StaticClass()));
	EXPECT_FALSE(Part->GetClass()->ImplementsInterface(UTestInterface::StaticClass()));
	EXPECT_TRUE(Listener->IsA<UObject>());
	EXPECT_FALSE(Part->IsA<UTestListener>());
}

TEST(ObjectModelTest, CastsFollowTheClassHierarchyBothWays)
{
	UObject* Special = NewObject<UTestListenerWithSpecialPart>();
	const UObject* Plain = NewObject<UTestListener>();
	EXPECT_EQ(Cast<UTestListener>(Special), Special);
	EXPECT_EQ(Cast<UTestListenerWithSpecialPart>(Special), Special);
	EXPECT_EQ(Cast<const UTestListener>(Plain), Plain);
	// Plain is exactly a UTestListener, so a cast further down the hierarchy must fail even for a
	// related class.
	EXPECT_EQ(Cast<const UTestListenerWithSpecialPart>(Plain), nullptr);
	EXPECT_EQ(Cast<UTestPart>(Special), nullptr);
	const UTestListener* Listener = Cast<const UTestListener>(Plain);
	EXPECT_EQ(Cast<const ITestInterface>(Listener)->GetAnswer(), 42);
}

TEST(ObjectModelTest, SubclassOfRejectsOtherClasses)
{
	const TSubclassOf<UTestPart> Special = UTestSpecialPart::StaticClass();
	// This compiles because StaticClass gives a UClass pointer whatever the class. The base is
	// checked at run time, and a class outside it leaves the holder empty.
	const TSubclassOf<UTestPart> Wrong = UTestListener::StaticClass();
	EXPECT_EQ(Special.Get(), UTestSpecialPart::StaticClass());
	EXPECT_EQ(Wrong.Get(), nullptr);
	EXPECT_FALSE(Wrong);
	// The same mismatch gives null here, not an object of the wrong type.
	EXPECT_EQ(NewObject<UTestPart>(nullptr, UTestListener::StaticClass()), nullptr);
}

TEST(ObjectModelTest, WeakPointersResolveToNothingAfterDestroy)
{
	UTestListener* Listener = NewListener(TEXT("Doomed"));
	const TWeakObjectPtr<UTestListener> Weak(Listener);
	const TWeakObjectPtr<UTestPart> WeakPart(Listener->Part);
	const TObjectPtr<UTestListener> Strong(Listener);
	EXPECT_EQ(Weak.Get(), Listener);

	Listener->MarkPendingKill();
	EXPECT_EQ(Weak.Get(), nullptr);
	// With true, Get also returns an object that is pending kill, which shows that marking has not
	// freed it yet.
	EXPECT_EQ(Weak.Get(true), Listener);
	EXPECT_EQ(Strong.Get(), nullptr);
	EXPECT_TRUE(Weak.IsStale());

	// At least 2: the listener and its part, which was never marked and goes because its outer
	// does. Objects left marked by other tests may raise the number.
	EXPECT_GE(CollectGarbage(), 2);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(WeakPart.Get(true), nullptr);

	// A reused slot never brings the old pointer back to life.
	UTestListener* Newcomer = NewListener(TEXT("Newcomer"));
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(TWeakObjectPtr<UTestListener>(Newcomer).Get(), Newcomer);
}

TEST(ObjectModelTest, CollectorFreesEverythingInsideAPendingKillObjectAtAnyDepth)
{
	// Freed slots are reused last-freed first, so the deepest object takes the lowest of these three and the
	// chain is walked against slot order.
	for (int32 Count = 0; Count < 3; ++Count)
	{
		NewObject<UTestPart>()->MarkPendingKill();
	}
	CollectGarbage();
	// If the freed slots are 10, 11 and 12, Root takes 12, Middle 11 and Deepest 10. One pass
	// upward through the slots would meet Deepest before anything showed that its outermost object
	// is doomed.
	UTestPart* Root = NewObject<UTestPart>();
	UTestPart* Middle = NewObject<UTestPart>(Root);
	UTestPart* Deepest = NewObject<UTestPart>(Middle);
	// A second tree that nobody marks, to show that the collector follows outers and does not take
	// unrelated neighbours.
	UTestPart* OtherRoot = NewObject<UTestPart>();
	UTestPart* OtherChild = NewObject<UTestPart>(OtherRoot);
	const TWeakObjectPtr<UTestPart> Doomed[] = {Root, Middle, Deepest};
	const TWeakObjectPtr<UTestPart> Kept[] = {OtherRoot, OtherChild};

	Root->MarkPendingKill();
	EXPECT_EQ(CollectGarbage(), 3);
	for (const TWeakObjectPtr<UTestPart>& Weak : Doomed)
	{
		EXPECT_EQ(Weak.Get(true), nullptr);
	}
	for (const TWeakObjectPtr<UTestPart>& Weak : Kept)
	{
		EXPECT_NE(Weak.Get(), nullptr);
	}
}

TEST(ObjectModelTest, AnObjectWhoseOuterWasFreedIsNotDoomedWithTheNextObjectInTheOutersSlot)
{
	UTestPart* Outer = NewObject<UTestPart>();
	UTestPart* Inner = NewObject<UTestPart>(Outer);
	// The unique ID is the slot number, which a later object can receive again, so it identifies
	// an object only while that object lives.
	const int32 OuterSlot = Outer->GetUniqueID();
	const TWeakObjectPtr<UTestPart> WeakInner(Inner);
	// Freed outside a collection, the outer leaves its slot to the next object made.
	delete Outer;
	UTestPart* Newcomer = NewObject<UTestPart>();
	// What follows proves nothing unless the slot was really reused, so the test stops here if it
	// was not.
	ASSERT_EQ(Newcomer->GetUniqueID(), OuterSlot);

	Newcomer->MarkPendingKill();
	// Inner was made inside the object that used to hold this slot. Only Newcomer may be freed,
	// since sharing a slot number with the old outer does not make it the outer of Inner.
	EXPECT_EQ(CollectGarbage(), 1);
	EXPECT_EQ(WeakInner.Get(), Inner);

	// Inner has no living outer that could take it along, so it is marked and collected on its
	// own, leaving nothing behind for later tests.
	Inner->MarkPendingKill();
	EXPECT_EQ(CollectGarbage(), 1);
}

TEST(ObjectModelTest, CollectorKeepsObjectsThatAreNotPendingKill)
{
	UTestListener* Kept = NewListener(TEXT("Kept"));
	const TWeakObjectPtr<UTestListener> Weak(Kept);
	CollectGarbage();
	EXPECT_EQ(Weak.Get(), Kept);
}

class AssetLoadingTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// Being static, the registration is made once and stays for the rest of the run. The
		// callback adds one entry per build, which lets a test count how often the asset was
		// built.
		static const TAssetRegistration<UTestListener> Asset(TEXT("/Game/Tests/DA_Listener.DA_Listener"),
		                                                     [](UTestListener& Listener)
		                                                     { Listener.Received.Add("built"); });
	}
};

TEST_F(AssetLoadingTest, LoadsRegisteredAssetsOnceByFullOrShortPath)
{
	UTestListener* Asset = LoadObject<UTestListener>(nullptr, TEXT("/Game/Tests/DA_Listener.DA_Listener"));
	ASSERT_NE(Asset, nullptr);
	EXPECT_EQ(Asset->GetPathName(), FString("/Game/Tests/DA_Listener.DA_Listener"));
	EXPECT_EQ(Asset->Received.Num(), 1);
	EXPECT_EQ(LoadObject<UTestListener>(nullptr, TEXT("/Game/Tests/DA_Listener")), Asset);
	EXPECT_EQ(StaticLoadObject(UTestListener::StaticClass(), nullptr,
	                           TEXT("TestListener'/Game/Tests/DA_Listener.DA_Listener'")),
	          Asset);
	// Still one entry: the short path and the quoted form with the class name both led to the
	// object already built.
	EXPECT_EQ(Asset->Received.Num(), 1);
}

TEST_F(AssetLoadingTest, UnknownPathsAndWrongTypesLoadAsNothing)
{
	EXPECT_EQ(LoadObject<UTestListener>(nullptr, TEXT("/Game/Tests/Missing.Missing")), nullptr);
	// The asset exists but is a UTestListener, so asking for a UTestPart must give null, just as a
	// missing path does.
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, TEXT("/Game/Tests/DA_Listener.DA_Listener")), nullptr);
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, TEXT("")), nullptr);
	EXPECT_EQ(LoadClass<UTestPart>(nullptr, TEXT("/Script/CoreUObjectTests.TestSpecialPart")),
	          UTestSpecialPart::StaticClass());
	// TestListener is a real class but not a child of UTestPart, and the class named on the next
	// line does not exist. Both cases look the same to the caller.
	EXPECT_EQ(LoadClass<UTestPart>(nullptr, TEXT("/Script/CoreUObjectTests.TestListener")), nullptr);
	EXPECT_EQ(LoadClass<UTestPart>(nullptr, TEXT("/Script/CoreUObjectTests.Nothing")), nullptr);
	// A soft path made from a class must lead back to that same class when it is loaded against a
	// fitting base.
	const FSoftClassPath Path(UTestSpecialPart::StaticClass());
	EXPECT_EQ(Path.TryLoadClass(UTestPart::StaticClass()), UTestSpecialPart::StaticClass());
}
