#pragma once

#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include <limits>
#include <type_traits>

class FFieldArchive;

struct FVector;
struct FVector2D;
struct FRotator;
struct FLinearColor;
void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FVector& Value);
void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FVector2D& Value);
void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FRotator& Value);
void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FLinearColor& Value);

// A type that travels as something simpler (a path as a string, a vector as a record) names how in a free
// SerializeField(FFieldArchive&, const TCHAR* Name, T&) found by argument-dependent lookup.
template <typename T>
concept CSerializableAsField = requires(T& Value, FFieldArchive& Archive)
{
	SerializeField(Archive, TEXT(""), Value);
};

template <typename T>
concept CSerializableRecord = requires(T& Value, FFieldArchive& Archive)
{
	Value.Serialize(Archive);
};

// The one road by which a saved type names its fields: the same visitor writes and reads. A null field name
// stands for the current array element. A reader leaves a missing or mistyped field as it was.
class FFieldArchive
{
public:
	virtual ~FFieldArchive() = default;

	virtual bool IsLoading() const = 0;
	bool IsSaving() const { return !IsLoading(); }

	virtual void Value(const TCHAR* Name, bool& Field) = 0;
	virtual void Value(const TCHAR* Name, int32& Field) = 0;
	virtual void Value(const TCHAR* Name, int64& Field) = 0;
	virtual void Value(const TCHAR* Name, float& Field) = 0;
	virtual void Value(const TCHAR* Name, double& Field) = 0;
	virtual void Value(const TCHAR* Name, FString& Field) = 0;

	// Enter a nested record or array; false when reading and it is absent or of another kind.
	virtual bool EnterRecord(const TCHAR* Name) = 0;
	virtual void LeaveRecord() = 0;
	virtual bool EnterArray(const TCHAR* Name, int32& InOutNum) = 0;
	virtual void EnterElement(int32 Index) = 0;
	virtual void LeaveElement() = 0;
	virtual void LeaveArray() = 0;

	void Value(const TCHAR* Name, FName& Field);
	void Value(const TCHAR* Name, FText& Field);
	void Value(const TCHAR* Name, uint8& Field);

	template <typename T> void Field(const TCHAR* Name, T& Field)
	{
		if constexpr (std::is_enum_v<T>)
		{
			EnumValue(Name, Field);
		}
		else if constexpr (CSerializableAsField<T>)
		{
			SerializeField(*this, Name, Field);
		}
		else if constexpr (CSerializableRecord<T>)
		{
			if (EnterRecord(Name))
			{
				Field.Serialize(*this);
				LeaveRecord();
			}
		}
		else
		{
			Value(Name, Field);
		}
	}

	template <typename T> void Field(const TCHAR* Name, TArray<T>& Array)
	{
		int32 Num = Array.Num();
		if (!EnterArray(Name, Num))
		{
			return;
		}
		if (IsLoading())
		{
			Array.Reset();
			Array.SetNum(Num);
		}
		for (int32 Index = 0; Index < Num; ++Index)
		{
			EnterElement(Index);
			Field(nullptr, Array[Index]);
			LeaveElement();
		}
		LeaveArray();
	}

	// A set travels as an array of its elements in their order.
	template <typename T> void Field(const TCHAR* Name, TSet<T>& Set)
	{
		TArray<T> Elements = Set.Array();
		Field(Name, Elements);
		if (IsLoading())
		{
			Set.Empty();
			for (const T& Element : Elements)
			{
				Set.Add(Element);
			}
		}
	}

private:
	// Enums travel as numbers; a number that the enum's storage cannot hold is refused.
	template <typename T> void EnumValue(const TCHAR* Name, T& Field)
	{
		using Underlying = std::underlying_type_t<T>;
		int64 Raw = static_cast<int64>(Field);
		Value(Name, Raw);
		if (Raw >= static_cast<int64>(std::numeric_limits<Underlying>::min()) &&
		    Raw <= static_cast<int64>(std::numeric_limits<Underlying>::max()))
		{
			Field = static_cast<T>(Raw);
		}
	}
};
