/*
 * Gives each object its identity during construction and its slot in the object array until
 * destruction. Both constructors take class, outer, name and flags from an initialiser, so an
 * object cannot be made without one. Paths and the world are found by walking the outers, and
 * subobjects are created through the same initialiser while their owner is still being
 * constructed.
 */
#include "UObject/Object.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Package.h"
#include "UObject/UObjectAllocator.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

UClass* UObject::StaticClass()
{
	static UClass* const Class = UClass::Register(FClassDescription{
	    "UObject", "/Script/CoreUObject", nullptr, nullptr, &ConstructObjectOfClass<UObject>, CLASS_None, nullptr,
	    sizeof(UObject)});
	return Class;
}
static const FClassAutoRegistration AutoRegister_UObject(&UObject::StaticClass);

UObject::UObject()
{
	FObjectInitializer* Initializer = FObjectInitializer::GetCurrent();
	// One initialiser serves one object: the check fails when none is current or when it has
	// already been claimed.
	check(Initializer && !Initializer->Object);
	InitializeFromConstruction(*Initializer);
}

UObject::UObject(const FObjectInitializer& Initializer)
{
	InitializeFromConstruction(Initializer);
}

void UObject::InitializeFromConstruction(const FObjectInitializer& Initializer)
{
	const_cast<FObjectInitializer&>(Initializer).Object = this;
	Class = Initializer.GetClass();
	Outer = Initializer.GetOuter();
	Name = Initializer.GetName();
	Flags = Initializer.GetFlags();
	InternalIndex = FUObjectArray::Get().Allocate(this);
}

UObject::~UObject()
{
	FUObjectArray::Get().Free(InternalIndex);
}

void* UObject::operator new(size_t Size)
{
	return FUObjectAllocator::Get().Allocate(Size);
}

void UObject::operator delete(void* Memory, size_t Size)
{
	FUObjectAllocator::Get().Free(Memory, Size);
}

UWorld* UObject::GetWorld() const
{
	// The walk repeats this test at each outer that has no override, so a part of a class default
	// object gets no world either.
	if (HasAnyFlags(RF_ClassDefaultObject) || !Outer)
	{
		return nullptr;
	}
	return Outer->GetWorld();
}

void UObject::Serialize(FFieldArchive&) {}

FString UObject::GetPathName() const
{
	if (!Outer)
	{
		return GetName();
	}
	// A subobject of a package's direct child is separated by ':', every other level by '.'.
	const bool bSubobjectOfAsset = !Outer->IsA<UPackage>() && Outer->GetOuter() && Outer->GetOuter()->IsA<UPackage>();
	// For asset A in package "/Game/A" with part B holding C, this gives "/Game/A.A:B.C"; only B's
	// outer sits directly in a package.
	return Outer->GetPathName() + (bSubobjectOfAsset ? TEXT(":") : TEXT(".")) + GetName();
}

FString UObject::GetFullName() const
{
	return Class->GetName() + TEXT(" ") + GetPathName();
}

void UObject::MarkPendingKill()
{
	// Repeated calls stop here, so the object array is notified once per object.
	if (bPendingKill)
	{
		return;
	}
	bPendingKill = true;
	FUObjectArray::Get().NotePendingKill(InternalIndex);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreate)
{
	const FObjectInitializer* OwnInitializer = FObjectInitializer::FindFor(this);
	// The initialiser must still be findable for this object, which limits calls to its
	// construction.
	check(OwnInitializer);
	UClass* Override = OwnInitializer->GetSubobjectClassOverride(SubobjectName);
	// An override that is not a ReturnType is ignored, which keeps the typed overload's
	// static_cast valid.
	UClass* Chosen = Override && Override->IsChildOf(ReturnType) ? Override : ClassToCreate;
	// Parts of a template become archetypes, and pass that on to their own parts, so IsTemplate
	// holds all the way down.
	const EObjectFlags SubobjectFlags =
	    RF_DefaultSubObject | (Flags & (RF_ClassDefaultObject | RF_ArchetypeObject) ? RF_ArchetypeObject : RF_NoFlags);
	return StaticConstructObject(Chosen, this, SubobjectName, SubobjectFlags);
}
