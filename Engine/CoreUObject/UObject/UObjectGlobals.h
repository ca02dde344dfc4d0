#pragma once

#include "Containers/Map.h"
#include "UObject/Object.h"

class UPackage;

// What a new object is built from; the object being constructed finds it through the construction stack.
class FObjectInitializer
{
public:
	FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	static FObjectInitializer* GetCurrent();
	static FObjectInitializer* FindFor(const UObject* Object);

	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }
	UObject* GetObj() const { return Object; }

	// Lets a subclass swap the class of a subobject its super creates under this name.
	template <typename T> const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		SubobjectClassOverrides.Add(SubobjectName, T::StaticClass());
		return *this;
	}
	UClass* GetSubobjectClassOverride(FName SubobjectName) const
	{
		return SubobjectClassOverrides.FindRef(SubobjectName);
	}

private:
	friend class UObject;

	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	UObject* Object = nullptr;
	mutable TMap<FName, UClass*> SubobjectClassOverrides;
};

UPackage* GetTransientPackage();
UPackage* CreatePackage(const FString& PackageName);

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags);

template <typename T> T* NewObject(UObject* Outer = nullptr)
{
	return static_cast<T*>(StaticConstructObject(T::StaticClass(), Outer, NAME_None));
}

// Null when the class is missing or is not a T.
template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (!Class || !Class->IsChildOf(T::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}

template <typename T> const T* GetDefault()
{
	return T::StaticClass()->template GetDefaultObject<T>();
}

template <typename T> T* GetMutableDefault()
{
	return T::StaticClass()->template GetDefaultObject<T>();
}

// Frees the objects that are pending kill, and everything inside them.
int32 CollectGarbage();

// Every live object of a class (subclasses included), in creation-slot order, without templates.
TArray<UObject*> GetObjectsOfClass(const UClass* Class);
template <typename T> TArray<T*> GetObjectsOfClass()
{
	TArray<T*> Result;
	for (UObject* Object : GetObjectsOfClass(T::StaticClass()))
	{
		Result.Add(static_cast<T*>(Object));
	}
	return Result;
}
