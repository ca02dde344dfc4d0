#pragma once

#include "Containers/Map.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"

// Content assets by object path ("/Game/Data/DA_Difficulty.DA_Difficulty"): each is built once, on its first
// load, by the function its content registers, and stays for the life of the process.
class FAssetRegistry
{
public:
	using FBuildFunction = TFunction<void(UObject&)>;

	static FAssetRegistry& Get();

	void Register(const FString& ObjectPath, UClass* Class, FBuildFunction Build);
	bool IsRegistered(const FString& ObjectPath) const;
	UObject* Load(const FString& ObjectPath);
	TArray<FString> GetPaths() const;

private:
	struct FEntry
	{
		UClass* Class = nullptr;
		FBuildFunction Build;
		UObject* Object = nullptr;
	};

	const FString* FindRegisteredPath(const FString& ObjectPath) const;

	TMap<FString, FEntry> Entries;
};

// Registers an asset of class T from a static initialiser of the content that defines it.
template <typename T> struct TAssetRegistration
{
	TAssetRegistration(const TCHAR* ObjectPath, TFunction<void(T&)> Build)
	{
		FAssetRegistry::Get().Register(ObjectPath, T::StaticClass(),
		                               [Build](UObject& Object) { Build(static_cast<T&>(Object)); });
	}
};

// Null for an unknown path or an object that is not of the asked class.
UObject* StaticLoadObject(UClass* Class, UObject* Outer, const TCHAR* Path);
UClass* StaticLoadClass(UClass* BaseClass, UObject* Outer, const TCHAR* Path);

template <typename T> T* LoadObject(UObject* Outer, const TCHAR* Path)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Path));
}

template <typename T> UClass* LoadClass(UObject* Outer, const TCHAR* Path)
{
	return StaticLoadClass(T::StaticClass(), Outer, Path);
}
