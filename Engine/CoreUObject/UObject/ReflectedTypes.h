/*
 * Lets a module announce its structures and enumerations through static objects whose constructors
 * run at start-up. The IMPLEMENT macros create those objects, each constructor forwards to the
 * shared registry, and callers then query it by package or name. A query made during static
 * initialization may miss types not yet registered.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/String.h"

#include <initializer_list>

// Structures and enumerations a module declares, so that the registry can list them by package.
struct FReflectedType
{
	FString Name;
	FString PackagePath;
	// Enumerations only: the names of the values, in order.
	TArray<FString> ValueNames;
};

class FReflectedTypeRegistry
{
public:
	static FReflectedTypeRegistry& Get();

	void RegisterStruct(const FString& NativeName, const FString& PackagePath);
	void RegisterEnum(const FString& NativeName, const FString& PackagePath, const TArray<FString>& ValueNames);
	// Returns copies, which stay valid when more types are registered.
	TArray<FReflectedType> GetStructs(const FString& PackagePath) const;
	TArray<FReflectedType> GetEnums(const FString& PackagePath) const;
	const FReflectedType* FindEnum(const FString& Name) const;

private:
	TArray<FReflectedType> Structs;
	TArray<FReflectedType> Enums;
};

struct FReflectedTypeRegistration
{
	FReflectedTypeRegistration(const char* NativeName, const char* PackagePath)
	{
		FReflectedTypeRegistry::Get().RegisterStruct(NativeName, PackagePath);
	}
	// The third argument is what selects an enumeration over a structure, even when the list is
	// empty.
	FReflectedTypeRegistration(const char* NativeName, const char* PackagePath, std::initializer_list<FString> Values)
	{
		FReflectedTypeRegistry::Get().RegisterEnum(NativeName, PackagePath, TArray<FString>(Values));
	}
};

#define IMPLEMENT_STRUCT(TStruct, PackagePath)                                                                         \
	static const FReflectedTypeRegistration AutoRegister_##TStruct(#TStruct, PackagePath);
// TEnum is pasted into a variable name, so it must be a plain identifier without a namespace
// qualifier.
#define IMPLEMENT_ENUM(TEnum, PackagePath, ...)                                                                        \
	static const FReflectedTypeRegistration AutoRegister_##TEnum(#TEnum, PackagePath, {__VA_ARGS__});
