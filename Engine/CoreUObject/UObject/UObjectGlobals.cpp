/*
 * Creates objects and packages and lists the live ones. StaticConstructObject settles outer and
 * name, keeps an initializer on a stack while the class's factory runs, then calls
 * PostInitProperties. Constructions nest, so the last stack entry belongs to the innermost one.
 */
#include "UObject/UObjectGlobals.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

namespace
{
TArray<FObjectInitializer*>& ConstructionStack()
{
	static TArray<FObjectInitializer*> Stack;
	return Stack;
}

FName MakeUniqueObjectName(const UClass* Class)
{
	// Counts per class name, whatever the outer, and does not go back when objects are freed.
	static TMap<FName, int32> NextSuffixByClass;
	const FName ClassName = Class->GetFName();
	int32& Suffix = NextSuffixByClass.FindOrAdd(ClassName);
	// A class name that carries a number of its own keeps it, and the object's suffix goes after it.
	return ClassName.GetNumber() == 0 ? FName(ClassName, ++Suffix)
	                                  : FName(FString::Printf("%s_%d", *ClassName.ToString(), Suffix++));
}
} // namespace

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
    : Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
{
	ConstructionStack().Add(this);
}

FObjectInitializer::~FObjectInitializer()
{
	// Pops the last entry without checking it, so initializers must be destroyed in reverse order
	// of creation, as scoped locals are.
	ConstructionStack().Pop();
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return ConstructionStack().IsEmpty() ? nullptr : ConstructionStack().Last();
}

FObjectInitializer* FObjectInitializer::FindFor(const UObject* Object)
{
	// Searches from the innermost construction outwards; null once the object's construction is
	// over.
	for (int32 Index = ConstructionStack().Num() - 1; Index >= 0; --Index)
	{
		if (ConstructionStack()[Index]->Object == Object)
		{
			return ConstructionStack()[Index];
		}
	}
	return nullptr;
}

UPackage* GetTransientPackage()
{
	static UPackage* const Transient = CreatePackage(TEXT("/Engine/Transient"));
	return Transient;
}

UPackage* CreatePackage(const FString& PackageName)
{
	// The lookup skips pending-kill packages, so a new one is made under the same name while the
	// old awaits collection.
	if (UPackage* Existing = UPackage::FindPackage(PackageName))
	{
		return Existing;
	}
	return static_cast<UPackage*>(
	    StaticConstructObject(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public | RF_Standalone));
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	check(Class);
	if (!Outer && (Flags & RF_ClassDefaultObject))
	{
		// A default object lives in the package of its class.
		Outer = CreatePackage(Class->GetPackagePath());
	}
	else if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		// Packages are excluded and stay without an outer; otherwise creating the transient
		// package would re-enter GetTransientPackage while its static is being initialized.
		Outer = GetTransientPackage();
	}
	const FName ObjectName = Name.IsNone() ? MakeUniqueObjectName(Class) : Name;
	UObject* Object = nullptr;
	{
		const FObjectInitializer Initializer(Class, Outer, ObjectName, Flags);
		Object = Class->ConstructInstance(Initializer);
	}
	// Runs after the scope has popped the initializer and the constructors have finished, so
	// virtual calls reach the most derived class.
	Object->PostInitProperties();
	return Object;
}

int32 CollectGarbage()
{
	return FUObjectArray::Get().CollectGarbage();
}

TArray<UObject*> GetObjectsOfClass(const UClass* Class)
{
	TArray<UObject*> Result;
	const FUObjectArray& Objects = FUObjectArray::Get();
	for (int32 Index = 0; Index < Objects.Num(); ++Index)
	{
		UObject* Object = Objects.GetObjectAt(Index);
		if (Object && !Object->IsTemplate() && !Object->IsPendingKill() && Object->IsA(Class))
		{
			Result.Add(Object);
		}
	}
	return Result;
}
