/*
 * Builds display texts and resolves localised ones against a shared translation table. The lookup
 * happens whenever a text is read, so texts created before a translation is registered pick it up
 * too.
 */
#include "Internationalization/Text.h"

#include "Containers/Map.h"

namespace
{
TMap<FString, FString>& Translations()
{
	static TMap<FString, FString> Table;
	return Table;
}

FString TranslationKey(const FString& Namespace, const FString& Key)
{
	// "Menu" and "Quit" become "Menu::Quit", so one flat map serves every namespace.
	return Namespace + TEXT("::") + Key;
}
} // namespace

FText FText::FromString(const FString& Text)
{
	FText Result;
	Result.SourceString = Text;
	return Result;
}

FText FText::AsLocalizable(const FString& Namespace, const FString& Key, const FString& SourceString)
{
	FText Result;
	Result.Namespace = Namespace;
	Result.Key = Key;
	Result.SourceString = SourceString;
	return Result;
}

FText FText::Format(const FText& Pattern, const TArray<FText>& Arguments)
{
	FString Result = Pattern.ToString();
	for (int32 Index = 0; Index < Arguments.Num(); ++Index)
	{
		Result = Result.Replace(*FString::Printf("{%d}", Index), *Arguments[Index].ToString());
	}
	// The result is plain text: translations are resolved now, and later changes to the table do
	// not reach it.
	return FromString(Result);
}

void FText::RegisterTranslation(const FString& Namespace, const FString& Key, const FString& Translation)
{
	Translations().Add(TranslationKey(Namespace, Key), Translation);
}

void FText::ClearTranslations()
{
	Translations().Empty();
}

FString FText::ToString() const
{
	if (!IsLocalized())
	{
		return SourceString;
	}
	const FString* Translation = Translations().Find(TranslationKey(Namespace, Key));
	return Translation ? *Translation : SourceString;
}
