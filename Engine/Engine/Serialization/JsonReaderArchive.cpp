#include "Serialization/JsonReaderArchive.h"

#include "Serialization/JsonArchiveFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace
{
// Unordered on purpose: an ordered object looks keys up one by one while parsing, which a hostile file with
// millions of keys would turn into a hang.
using FJson = nlohmann::json;

enum class EReadScope
{
	Record,
	Array,
	Element
};

struct FReadScope
{
	EReadScope Kind;
	// The record's fields, the array, or the tagged element; null for an element the array does not have.
	const FJson* Node;
};

const FJson* FindMember(const FJson& Object, const TCHAR* Key)
{
	if (!Object.is_object())
	{
		return nullptr;
	}
	const auto Found = Object.find(Key);
	return Found == Object.end() ? nullptr : &*Found;
}
} // namespace

struct FJsonReaderArchive::FImpl
{
	FJson Document;
	std::vector<FReadScope> Scopes;

	explicit FImpl(const FString& Text) : Document(FJson::parse(Text.ToStdString(), nullptr, false))
	{
		const FJson* Properties =
		    Document.is_discarded() ? nullptr : FindMember(Document, JsonArchiveFormat::PropertiesKey);
		Scopes.push_back({EReadScope::Record, Properties && Properties->is_object() ? Properties : nullptr});
	}

	bool IsValid() const { return Scopes.front().Node != nullptr; }

	// The tagged entry for this name: a member of the current record, or the current element for no name.
	const FJson* FindTagged(const TCHAR* Name) const
	{
		const FReadScope& Top = Scopes.back();
		if (!Top.Node)
		{
			return nullptr;
		}
		if (!Name)
		{
			return Top.Kind == EReadScope::Element ? Top.Node : nullptr;
		}
		return Top.Kind == EReadScope::Record ? FindMember(*Top.Node, Name) : nullptr;
	}

	// The value of the entry for this name, only when it is tagged with the expected kind.
	const FJson* FindValue(const TCHAR* Name, const TCHAR* Type) const
	{
		const FJson* Tagged = FindTagged(Name);
		if (!Tagged)
		{
			return nullptr;
		}
		const FJson* StoredType = FindMember(*Tagged, JsonArchiveFormat::TypeKey);
		if (!StoredType || !StoredType->is_string() || StoredType->get_ref<const std::string&>() != Type)
		{
			return nullptr;
		}
		return FindMember(*Tagged, JsonArchiveFormat::ValueKey);
	}

	// A JSON integer within [Min, Max]; a real number is not an integer, even when it has no fraction.
	bool ReadInteger(const TCHAR* Name, int64 Min, int64 Max, int64& Out) const
	{
		const FJson* Stored = FindValue(Name, JsonArchiveFormat::IntType);
		if (!Stored || !Stored->is_number_integer())
		{
			return false;
		}
		if (Stored->is_number_unsigned())
		{
			const uint64 Unsigned = Stored->get<uint64>();
			if (Unsigned > static_cast<uint64>(Max))
			{
				return false;
			}
			Out = static_cast<int64>(Unsigned);
			return true;
		}
		const int64 Signed = Stored->get<int64>();
		if (Signed < Min || Signed > Max)
		{
			return false;
		}
		Out = Signed;
		return true;
	}

	// Any finite JSON number whose magnitude the target can hold.
	bool ReadReal(const TCHAR* Name, double Limit, double& Out) const
	{
		const FJson* Stored = FindValue(Name, JsonArchiveFormat::FloatType);
		if (!Stored || !Stored->is_number())
		{
			return false;
		}
		const double Real = Stored->get<double>();
		if (!std::isfinite(Real) || std::fabs(Real) > Limit)
		{
			return false;
		}
		Out = Real;
		return true;
	}

	void Leave()
	{
		// The document's own fields record is never left.
		if (Scopes.size() > 1)
		{
			Scopes.pop_back();
		}
	}
};

FJsonReaderArchive::FJsonReaderArchive(const FString& Text) : Impl(MakeUnique<FImpl>(Text)) {}

FJsonReaderArchive::~FJsonReaderArchive() = default;

bool FJsonReaderArchive::IsValid() const
{
	return Impl->IsValid();
}

bool FJsonReaderArchive::GetHeader(const TCHAR* Key, FString& OutValue) const
{
	if (!IsValid() || !Key)
	{
		return false;
	}
	const FJson* Header = FindMember(Impl->Document, Key);
	if (!Header || !Header->is_string())
	{
		return false;
	}
	OutValue = FString(Header->get_ref<const std::string&>());
	return true;
}

void FJsonReaderArchive::Value(const TCHAR* Name, bool& Field)
{
	const FJson* Stored = Impl->FindValue(Name, JsonArchiveFormat::BoolType);
	if (Stored && Stored->is_boolean())
	{
		Field = Stored->get<bool>();
	}
}

void FJsonReaderArchive::Value(const TCHAR* Name, int32& Field)
{
	int64 Wide = 0;
	if (Impl->ReadInteger(Name, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), Wide))
	{
		Field = static_cast<int32>(Wide);
	}
}

void FJsonReaderArchive::Value(const TCHAR* Name, int64& Field)
{
	Impl->ReadInteger(Name, std::numeric_limits<int64>::min(), std::numeric_limits<int64>::max(), Field);
}

void FJsonReaderArchive::Value(const TCHAR* Name, float& Field)
{
	double Wide = 0.0;
	if (Impl->ReadReal(Name, std::numeric_limits<float>::max(), Wide))
	{
		Field = static_cast<float>(Wide);
	}
}

void FJsonReaderArchive::Value(const TCHAR* Name, double& Field)
{
	Impl->ReadReal(Name, std::numeric_limits<double>::max(), Field);
}

void FJsonReaderArchive::Value(const TCHAR* Name, FString& Field)
{
	const FJson* Stored = Impl->FindValue(Name, JsonArchiveFormat::StringType);
	if (Stored && Stored->is_string())
	{
		Field = FString(Stored->get_ref<const std::string&>());
	}
}

bool FJsonReaderArchive::EnterRecord(const TCHAR* Name)
{
	const FJson* Fields = Impl->FindValue(Name, JsonArchiveFormat::StructType);
	if (!Fields || !Fields->is_object())
	{
		return false;
	}
	Impl->Scopes.push_back({EReadScope::Record, Fields});
	return true;
}

void FJsonReaderArchive::LeaveRecord()
{
	Impl->Leave();
}

bool FJsonReaderArchive::EnterArray(const TCHAR* Name, int32& InOutNum)
{
	const FJson* Elements = Impl->FindValue(Name, JsonArchiveFormat::ArrayType);
	if (!Elements || !Elements->is_array() || Elements->size() > static_cast<SIZE_T>(MAX_int32))
	{
		return false;
	}
	InOutNum = static_cast<int32>(Elements->size());
	Impl->Scopes.push_back({EReadScope::Array, Elements});
	return true;
}

void FJsonReaderArchive::EnterElement(int32 Index)
{
	const FReadScope& Top = Impl->Scopes.back();
	const FJson* Element = nullptr;
	if (Top.Kind == EReadScope::Array && Top.Node && Index >= 0 && static_cast<SIZE_T>(Index) < Top.Node->size())
	{
		Element = &(*Top.Node)[static_cast<SIZE_T>(Index)];
	}
	// Pushed even when the element is missing, so that the matching leave pops this scope and not its array.
	Impl->Scopes.push_back({EReadScope::Element, Element});
}

void FJsonReaderArchive::LeaveElement()
{
	Impl->Leave();
}

void FJsonReaderArchive::LeaveArray()
{
	Impl->Leave();
}
