/*
 * Maps object paths to build functions and makes each asset when it is first asked for.
 * Registration only stores the recipe; Load expands a short path, creates the package and object,
 * then lets the recipe fill it in. The static loaders strip a type qualifier first and turn a
 * result of the wrong class into null.
 */
#include "UObject/AssetRegistry.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// "/Game/Data/DA_X" stands for "/Game/Data/DA_X.DA_X", as the engine reads a short asset path.
FString ExpandShortPath(const FString& Path)
{
	int32 LastSlash = INDEX_NONE;
	if (Path.Contains(TEXT(".")) || !Path.FindLastChar('/', LastSlash))
	{
		return Path;
	}
	return Path + TEXT(".") + Path.RightChop(LastSlash + 1);
}

// Saved references may be written "Class'/Game/X.X'"; the path is what stands between the quotes.
FString StripTypeQualifier(const FString& Path)
{
	FString Inner;
	// The split is at the first quote, leaving "/Game/X.X'", whose closing quote is then chopped
	// off.
	if (Path.EndsWith(TEXT("'")) && Path.Split(TEXT("'"), nullptr, &Inner))
	{
		return Inner.LeftChop(1);
	}
	return Path;
}
} // namespace

FAssetRegistry& FAssetRegistry::Get()
{
	static FAssetRegistry Registry;
	return Registry;
}

void FAssetRegistry::Register(const FString& ObjectPath, UClass* Class, FBuildFunction Build)
{
	// The key is stored as given while lookups expand theirs, so content must register the full
	// "/Game/Data/DA_X.DA_X" form.
	Entries.Add(ObjectPath, FEntry{Class, std::move(Build), nullptr});
}

bool FAssetRegistry::IsRegistered(const FString& ObjectPath) const
{
	return Entries.Contains(ExpandShortPath(ObjectPath));
}

UObject* FAssetRegistry::Load(const FString& ObjectPath)
{
	FEntry* Entry = Entries.Find(ExpandShortPath(ObjectPath));
	if (!Entry)
	{
		return nullptr;
	}
	if (!IsValid(Entry->Object))
	{
		FString PackageName;
		FString ObjectName;
		ExpandShortPath(ObjectPath).Split(TEXT("."), &PackageName, &ObjectName);
		UPackage* Package = CreatePackage(PackageName);
		Entry->Object = StaticConstructObject(Entry->Class, Package, FName(ObjectName), RF_Public | RF_Standalone);
		// The entry already holds the object here, so assets whose build functions load each other
		// get the existing object instead of recursing.
		Entry->Build(*Entry->Object);
	}
	return Entry->Object;
}

TArray<FString> FAssetRegistry::GetPaths() const
{
	TArray<FString> Paths;
	Entries.GetKeys(Paths);
	return Paths;
}

UObject* StaticLoadObject(UClass* Class, UObject*, const TCHAR* Path)
{
	UObject* Object = FAssetRegistry::Get().Load(StripTypeQualifier(FString(Path)));
	return Object && (!Class || Object->IsA(Class)) ? Object : nullptr;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject*, const TCHAR* Path)
{
	UClass* Class = UClass::FindByPath(StripTypeQualifier(FString(Path)));
	return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}
