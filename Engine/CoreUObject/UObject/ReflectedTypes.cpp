/*
 * Keeps the lists of reflected structures and enumerations, filled by registration objects and
 * read back by package path or, for enumerations, by name. Entries stay in registration order, and
 * duplicates are not filtered out.
 */
#include "UObject/ReflectedTypes.h"

namespace
{
TArray<FReflectedType> InPackage(const TArray<FReflectedType>& Types, const FString& PackagePath)
{
	return Types.FilterByPredicate([&PackagePath](const FReflectedType& Type)
	                               { return Type.PackagePath == PackagePath; });
}

// "FHighScore" is reflected as "HighScore"; enumerations keep their name.
FString ReflectedStructName(const FString& NativeName)
{
	// Case matters: a leading lower-case f is kept.
	return NativeName.StartsWith(TEXT("F"), ESearchCase::CaseSensitive) ? NativeName.RightChop(1) : NativeName;
}
} // namespace

FReflectedTypeRegistry& FReflectedTypeRegistry::Get()
{
	// Built on first use, so static registration objects in other source files can call in
	// whatever order they are initialized.
	static FReflectedTypeRegistry Registry;
	return Registry;
}

void FReflectedTypeRegistry::RegisterStruct(const FString& NativeName, const FString& PackagePath)
{
	Structs.Add(FReflectedType{ReflectedStructName(NativeName), PackagePath, {}});
}

void FReflectedTypeRegistry::RegisterEnum(const FString& NativeName, const FString& PackagePath,
                                          const TArray<FString>& ValueNames)
{
	Enums.Add(FReflectedType{NativeName, PackagePath, ValueNames});
}

TArray<FReflectedType> FReflectedTypeRegistry::GetStructs(const FString& PackagePath) const
{
	return InPackage(Structs, PackagePath);
}

TArray<FReflectedType> FReflectedTypeRegistry::GetEnums(const FString& PackagePath) const
{
	return InPackage(Enums, PackagePath);
}

const FReflectedType* FReflectedTypeRegistry::FindEnum(const FString& Name) const
{
	// Returns the first match from whichever package, as a pointer into Enums that a later
	// RegisterEnum may invalidate.
	return Enums.FindByPredicate([&Name](const FReflectedType& Type) { return Type.Name == Name; });
}
