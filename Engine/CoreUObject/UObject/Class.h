#pragma once

#include "Containers/Array.h"
#include "Containers/String.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

struct FClassDescription
{
	const char* NativeName;
	const char* PackagePath;
	// Null for native classes: their name is the native name without its type prefix.
	const char* ObjectName;
	UClass* (*SuperClass)();
	UObject* (*Factory)(const FObjectInitializer&);
	EClassFlags Flags;
	// Set for interfaces: whether an object implements it.
	bool (*IsImplementedBy)(const UObject*);
	SIZE_T Size;
};

// A registered class: its place in the hierarchy, its path, its factory and its default object.
class UClass
{
public:
	static UClass* Register(const FClassDescription& Description);
	static UClass* FindByPath(const FString& Path);
	static const TArray<UClass*>& GetAllClasses();

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	const FString& GetPackagePath() const { return PackagePath; }
	FString GetPathName() const;
	// The type part is the class's own class: content classes are generated ones.
	FString GetFullName() const;
	UClass* GetSuperClass() const { return SuperClass; }

	// Inline: every cast between object classes asks it.
	bool IsChildOf(const UClass* Base) const
	{
		for (const UClass* Candidate = this; Candidate; Candidate = Candidate->SuperClass)
		{
			if (Candidate == Base)
			{
				return true;
			}
		}
		return false;
	}
	template <typename T> bool IsChildOf() const { return IsChildOf(T::StaticClass()); }
	bool HasAnyClassFlags(EClassFlags Mask) const { return (Flags & Mask) != 0; }
	bool ImplementsInterface(const UClass* Interface) const;

	UObject* GetDefaultObject() const;
	template <typename T> T* GetDefaultObject() const { return static_cast<T*>(GetDefaultObject()); }
	UObject* ConstructInstance(const FObjectInitializer& Initializer) const { return Factory(Initializer); }
	// For callers that ask for an instance's memory ahead of reading it.
	SIZE_T GetStructureSize() const { return Size; }

private:
	explicit UClass(const FClassDescription& Description);

	FName Name;
	FString PackagePath;
	UClass* SuperClass = nullptr;
	UObject* (*Factory)(const FObjectInitializer&) = nullptr;
	EClassFlags Flags = CLASS_None;
	bool bContentClass = false;
	bool (*IsImplementedBy)(const UObject*) = nullptr;
	mutable UObject* DefaultObject = nullptr;
	SIZE_T Size = 0;
};

// Makes a class's registration happen at start-up rather than at its first use.
struct FClassAutoRegistration
{
	explicit FClassAutoRegistration(UClass* (*StaticClass)()) { StaticClass(); }
};
