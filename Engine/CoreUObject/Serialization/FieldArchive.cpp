/*
 * Reduces math structs, names, texts and bytes to the value kinds a concrete archive implements,
 * so that one path serves both writing and reading. Vectors, rotators and colours become records
 * with one float-like entry per component; names and texts pass through a string, bytes through an
 * int32. The current value goes in first, so a reader that finds nothing hands the same value
 * back.
 */
#include "Serialization/FieldArchive.h"

#include "Math/LinearColor.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

namespace
{
// Math values travel as records of their components.
template <typename... ComponentTypes>
void SerializeComponents(FFieldArchive& Archive, const TCHAR* Name,
                         std::pair<const TCHAR*, ComponentTypes*>... Components)
{
	if (!Archive.EnterRecord(Name))
	{
		// Nothing was entered, so LeaveRecord must not run; the components keep their values.
		return;
	}
	(Archive.Value(Components.first, *Components.second), ...);
	Archive.LeaveRecord();
}
} // namespace

void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FVector& Value)
{
	SerializeComponents(Archive, Name, std::pair{TEXT("X"), &Value.X}, std::pair{TEXT("Y"), &Value.Y},
	                    std::pair{TEXT("Z"), &Value.Z});
}

void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FVector2D& Value)
{
	SerializeComponents(Archive, Name, std::pair{TEXT("X"), &Value.X}, std::pair{TEXT("Y"), &Value.Y});
}

void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FRotator& Value)
{
	SerializeComponents(Archive, Name, std::pair{TEXT("Pitch"), &Value.Pitch}, std::pair{TEXT("Yaw"), &Value.Yaw},
	                    std::pair{TEXT("Roll"), &Value.Roll});
}

void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FLinearColor& Value)
{
	SerializeComponents(Archive, Name, std::pair{TEXT("R"), &Value.R}, std::pair{TEXT("G"), &Value.G},
	                    std::pair{TEXT("B"), &Value.B}, std::pair{TEXT("A"), &Value.A});
}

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
	// An unchanged string keeps the original text object instead of one rebuilt from plain
	// characters.
	if (IsLoading() && !Text.Equals(Field.ToString()))
	{
		Field = FText::FromString(Text);
	}
}

void FFieldArchive::Value(const TCHAR* Name, uint8& Field)
{
	int32 Wide = Field;
	Value(Name, Wide);
	// A loaded 256 leaves the byte as it was; the cast alone would make it 0.
	if (Wide >= 0 && Wide <= 255)
	{
		Field = static_cast<uint8>(Wide);
	}
}
