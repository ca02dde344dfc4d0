#include "Serialization/FieldArchive.h"

void FFieldArchive::Value(const TCHAR* Name, FName& Field)
{
	FString Text = Field.ToString();
	Value(Name, Text);
	Field = FName(Text);
}

void FFieldArchive::Value(const TCHAR* Name, FText& Field)
{
	FString Text = Field.ToString();
	Value(Name, Text);
	if (IsLoading() && !Text.Equals(Field.ToString()))
	{
		Field = FText::FromString(Text);
	}
}

void FFieldArchive::Value(const TCHAR* Name, uint8& Field)
{
	int32 Wide = Field;
	Value(Name, Wide);
	if (Wide >= 0 && Wide <= 255)
	{
		Field = static_cast<uint8>(Wide);
	}
}
