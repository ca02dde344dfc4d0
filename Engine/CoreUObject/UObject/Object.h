#pragma once

#include "Containers/String.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UWorld;
class FFieldArchive;

// The root of the object model: a class, an outer, a name, flags and a slot in the object array that weak
// pointers resolve through. Objects are freed by the collector at the end of a frame, once pending kill.
class UObject
{
public:
	using ThisClass = UObject;
	static UClass* StaticClass();

	UObject();
	explicit UObject(const FObjectInitializer& Initializer);
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;
	virtual ~UObject();

	// Objects live in the object allocator's dense blocks; a deleted object's size is that of its own class.
	static void* operator new(size_t Size);
	static void operator delete(void* Memory, size_t Size);

	// Runs once construction (subobjects included) is complete.
	virtual void PostInitProperties() {}
	// Runs on every doomed object before any of them is freed.
	virtual void BeginDestroy() {}
	// The world this object lives in, through its outers; none for a class default object.
	virtual UWorld* GetWorld() const;
	// Names each saved field to the archive; one function both writes and reads.
	virtual void Serialize(FFieldArchive& Archive);

	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	template <typename T> T* GetTypedOuter() const;
	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	FString GetPathName() const;
	FString GetFullName() const;
	int32 GetUniqueID() const { return InternalIndex; }

	bool IsA(const UClass* SomeBase) const { return Class->IsChildOf(SomeBase); }
	template <typename T> bool IsA() const { return IsA(T::StaticClass()); }
	bool HasAnyFlags(EObjectFlags Mask) const { return (Flags & Mask) != 0; }
	void SetFlags(EObjectFlags NewFlags) { Flags = Flags | NewFlags; }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
	bool IsPendingKill() const { return bPendingKill; }
	void MarkPendingKill();

	// Creates a component or other part of this object while it is being constructed, under a fixed name.
	template <typename T> T* CreateDefaultSubobject(FName SubobjectName);
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreate);

private:
	friend class FUObjectArray;

	void InitializeFromConstruction(const FObjectInitializer& Initializer);

	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	bool bPendingKill = false;
};

template <typename T> T* UObject::GetTypedOuter() const
{
	for (UObject* Candidate = Outer; Candidate; Candidate = Candidate->GetOuter())
	{
		if (Candidate->IsA<T>())
		{
			return static_cast<T*>(Candidate);
		}
	}
	return nullptr;
}

template <typename T> T* UObject::CreateDefaultSubobject(FName SubobjectName)
{
	return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass()));
}

// True for an object that exists and is not pending kill.
inline bool IsValid(const UObject* Object)
{
	return Object && !Object->IsPendingKill();
}
