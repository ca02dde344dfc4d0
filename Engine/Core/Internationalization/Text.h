#pragma once

#include "Containers/Array.h"
#include "UObject/NameTypes.h"

// Display text: either plain (from a string) or localised, found by namespace and key, with the source string as
// its text until a translation is registered.
class FText
{
public:
	FText() = default;

	static FText FromString(const FString& Text);
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static FText AsNumber(int32 Value) { return FromString(FString::FromInt(Value)); }
	static FText AsLocalizable(const FString& Namespace, const FString& Key, const FString& SourceString);
	static FText GetEmpty() { return FText(); }
	// Replaces "{0}", "{1}", ... with the arguments in order.
	static FText Format(const FText& Pattern, const TArray<FText>& Arguments);
	template <typename... ArgTypes> static FText Format(const FText& Pattern, const ArgTypes&... Arguments)
	{
		return Format(Pattern, TArray<FText>{Arguments...});
	}

	// Registers the translation that localised texts of this namespace and key show from now on.
	static void RegisterTranslation(const FString& Namespace, const FString& Key, const FString& Translation);
	static void ClearTranslations();

	FString ToString() const;
	const FString& GetSourceString() const { return SourceString; }
	const FString& GetNamespace() const { return Namespace; }
	const FString& GetKey() const { return Key; }
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsLocalized() const { return !Key.IsEmpty(); }
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }
	bool IdenticalTo(const FText& Other) const
	{
		return Namespace.Equals(Other.Namespace) && Key.Equals(Other.Key) && SourceString.Equals(Other.SourceString);
	}

private:
	FString Namespace;
	FString Key;
	FString SourceString;
};

#define NSLOCTEXT(Namespace, Key, Source) FText::AsLocalizable(TEXT(Namespace), TEXT(Key), TEXT(Source))
#define LOCTEXT(Key, Source) FText::AsLocalizable(TEXT(LOCTEXT_NAMESPACE), TEXT(Key), TEXT(Source))
