/*
 * Holds references to objects and classes as path text, so that a reference needs no loaded
 * target. FSoftObjectPath does the loading; TSoftObjectPtr and TSoftClassPtr wrap one path and add
 * the expected type when it is resolved. No result is cached, so each Get goes through the loader
 * again, and a caller in a loop should keep the pointer.
 */
#pragma once

#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/AssetRegistry.h"

// A reference by path that survives being saved: "/Game/Data/DA_X.DA_X" or a class path.
struct FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& InPath) : Path(InPath) {}
	FSoftObjectPath(const TCHAR* InPath) : Path(InPath) {}
	// The path is taken once, at construction; a null object gives an empty path, which IsNull
	// reports.
	FSoftObjectPath(const UObject* Object) : Path(Object ? Object->GetPathName() : FString()) {}
	FSoftObjectPath(const UClass* Class) : Path(Class ? Class->GetPathName() : FString()) {}

	const FString& ToString() const { return Path; }
	bool IsNull() const { return Path.IsEmpty(); }
	// Says just that a path is set, not that anything exists at it.
	bool IsValid() const { return !IsNull(); }
	void Reset() { Path.Empty(); }
	// The empty path is answered here without calling the loader.
	UObject* TryLoad() const { return IsNull() ? nullptr : StaticLoadObject(nullptr, nullptr, *Path); }
	UClass* TryLoadClass(UClass* BaseClass = nullptr) const
	{
		return IsNull() ? nullptr : StaticLoadClass(BaseClass, nullptr, *Path);
	}
	// Compares the text and loads nothing.
	bool operator==(const FSoftObjectPath& Other) const { return Path == Other.Path; }

	FString Path;
};

using FSoftClassPath = FSoftObjectPath;

template <typename T> struct TSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
	TSoftObjectPtr(const T* Object) : Path(Object) {}

	// Null when the path is empty, when loading yields nothing, or when the loaded object is not a
	// T.
	T* LoadSynchronous() const { return Cast<T>(Path.TryLoad()); }
	T* Get() const { return LoadSynchronous(); }
	bool IsNull() const { return Path.IsNull(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
	FString ToString() const { return Path.ToString(); }
	bool operator==(const TSoftObjectPtr& Other) const { return Path == Other.Path; }

	FSoftObjectPath Path;
};

template <typename T> struct TSoftClassPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
	TSoftClassPtr(const UClass* Class) : Path(Class) {}

	// T is handed to the loader as the base class, in place of the Cast that the object version
	// applies afterwards.
	UClass* LoadSynchronous() const { return Path.TryLoadClass(T::StaticClass()); }
	UClass* Get() const { return LoadSynchronous(); }
	bool IsNull() const { return Path.IsNull(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
	FString ToString() const { return Path.ToString(); }
	bool operator==(const TSoftClassPtr& Other) const { return Path == Other.Path; }

	FSoftObjectPath Path;
};

class FFieldArchive;
void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FSoftObjectPath& Path);
// Forwards the inner path under the same name, so the field is archived just like a bare
// FSoftObjectPath.
template <typename T> void SerializeField(FFieldArchive& Archive, const TCHAR* Name, TSoftObjectPtr<T>& Pointer)
{
	SerializeField(Archive, Name, Pointer.Path);
}
template <typename T> void SerializeField(FFieldArchive& Archive, const TCHAR* Name, TSoftClassPtr<T>& Pointer)
{
	SerializeField(Archive, Name, Pointer.Path);
}
