/*
 * Creates class objects from their descriptions, keeps them in one process-wide table and answers
 * lookups by path. A class enters the table through Register, while its default object waits until
 * GetDefaultObject is first called. Interface queries depend on that object, so they may create
 * it.
 */
#include "UObject/Class.h"

#include "Containers/Map.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"
#include "UObject/UObjectGlobals.h"

#include <cctype>

namespace
{
struct FClassRegistry
{
	TArray<UClass*> Classes;
	TArray<TUniquePtr<UClass>> OwnedClasses;
	TMap<FString, UClass*> ClassesByPath;

	// A function-local static is built on first use, so static initialisers in any file can
	// register classes whatever their order.
	static FClassRegistry& Get()
	{
		static FClassRegistry Registry;
		return Registry;
	}
};

// "AActor" names the class "Actor": the engine drops the type prefix of native classes.
FString NameWithoutPrefix(const char* NativeName)
{
	const FString Native(NativeName);
	// The second letter must be a capital too: "UObject" becomes "Object", but "Actor" stays whole
	// although it starts with 'A'.
	const bool bHasPrefix = Native.Len() > 1 &&
	                        FString(TEXT("AUI")).Contains(Native.Left(1), ESearchCase::CaseSensitive) &&
	                        std::isupper(static_cast<unsigned char>(Native[1]));
	return bHasPrefix ? Native.RightChop(1) : Native;
}
} // namespace

UClass::UClass(const FClassDescription& Description)
    : Name(Description.ObjectName ? FString(Description.ObjectName) : NameWithoutPrefix(Description.NativeName)),
      PackagePath(Description.PackagePath), SuperClass(Description.SuperClass ? Description.SuperClass() : nullptr),
      Factory(Description.Factory), Flags(Description.Flags), bContentClass(Description.ObjectName != nullptr),
      IsImplementedBy(Description.IsImplementedBy), Size(Description.Size)
{
}

UClass* UClass::Register(const FClassDescription& Description)
{
	UClass* Class = new UClass(Description);
	FClassRegistry& Registry = FClassRegistry::Get();
	// Paths must be unique after the prefix is dropped: "AThing" and "UThing" in one package would
	// both claim "Thing".
	check(!Registry.ClassesByPath.Contains(Class->GetPathName()));
	Registry.Classes.Add(Class);
	// This list owns the class; the other two containers hold plain pointers to it.
	Registry.OwnedClasses.Emplace(Class);
	Registry.ClassesByPath.Add(Class->GetPathName(), Class);
	return Class;
}

UClass* UClass::FindByPath(const FString& Path)
{
	return FClassRegistry::Get().ClassesByPath.FindRef(Path);
}

const TArray<UClass*>& UClass::GetAllClasses()
{
	return FClassRegistry::Get().Classes;
}

FString UClass::GetPathName() const
{
	return PackagePath + TEXT(".") + Name.ToString();
}

FString UClass::GetFullName() const
{
	return FString(bContentClass ? TEXT("BlueprintGeneratedClass ") : TEXT("Class ")) + GetPathName();
}

bool UClass::ImplementsInterface(const UClass* Interface) const
{
	// The test needs an instance, so the default object stands in for the class.
	return Interface && Interface->IsImplementedBy && Interface->IsImplementedBy(GetDefaultObject());
}

UObject* UClass::GetDefaultObject() const
{
	if (!DefaultObject)
	{
		const FName DefaultName(FString(TEXT("Default__")) + Name.ToString());
		// DefaultObject is assigned only once construction returns, so code running inside it
		// still finds null.
		DefaultObject = StaticConstructObject(const_cast<UClass*>(this), nullptr, DefaultName, RF_ClassDefaultObject);
	}
	return DefaultObject;
}
