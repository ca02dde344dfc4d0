#include "Serialization/JsonWriterArchive.h"

#include "Serialization/JsonArchiveFormat.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace
{
// Ordered, so that a file lists its fields as the visitor names them and reads well by eye.
using FJson = nlohmann::ordered_json;

enum class EWriteScope
{
	Record,
	Array,
	Element
};

struct FWriteScope
{
	EWriteScope Kind;
	// The record's fields, the array, or the element's slot; null for a scope that cannot be written into.
	FJson* Node;
};
} // namespace

struct FJsonWriterArchive::FImpl
{
	// Apart until the document is put together, so that adding a header cannot move the fields under an open scope.
	FJson Headers = FJson::object();
	FJson Properties = FJson::object();
	// A scope's node stays put while it is on the stack: only the innermost container grows.
	std::vector<FWriteScope> Scopes;

	FImpl() { Scopes.push_back({EWriteScope::Record, &Properties}); }

	// Where a field of this name goes: a member of the current record, or the current element for no name.
	FJson* FindSlot(const TCHAR* Name)
	{
		const FWriteScope& Top = Scopes.back();
		if (!Top.Node)
		{
			return nullptr;
		}
		if (!Name)
		{
			return Top.Kind == EWriteScope::Element ? Top.Node : nullptr;
		}
		return Top.Kind == EWriteScope::Record ? &(*Top.Node)[Name] : nullptr;
	}

	// Stores the tagged value and returns where its value landed, or null when there is nowhere to put it.
	FJson* Write(const TCHAR* Name, const TCHAR* Type, FJson Value)
	{
		FJson* Slot = FindSlot(Name);
		if (!Slot)
		{
			return nullptr;
		}
		*Slot = FJson::object();
		(*Slot)[JsonArchiveFormat::TypeKey] = Type;
		FJson& Stored = (*Slot)[JsonArchiveFormat::ValueKey];
		Stored = std::move(Value);
		return &Stored;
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

FJsonWriterArchive::FJsonWriterArchive() : Impl(MakeUnique<FImpl>()) {}

FJsonWriterArchive::~FJsonWriterArchive() = default;

void FJsonWriterArchive::SetHeader(const TCHAR* Key, const FString& Value)
{
	if (!Key || FString(Key).Equals(JsonArchiveFormat::PropertiesKey))
	{
		return;
	}
	Impl->Headers[Key] = Value.ToStdString();
}

FString FJsonWriterArchive::ToString() const
{
	FJson Document = Impl->Headers;
	Document[JsonArchiveFormat::PropertiesKey] = Impl->Properties;
	return FString(Document.dump(1, '\t', false, FJson::error_handler_t::replace));
}

void FJsonWriterArchive::Value(const TCHAR* Name, bool& Field)
{
	Impl->Write(Name, JsonArchiveFormat::BoolType, Field);
}

void FJsonWriterArchive::Value(const TCHAR* Name, int32& Field)
{
	Impl->Write(Name, JsonArchiveFormat::IntType, Field);
}

void FJsonWriterArchive::Value(const TCHAR* Name, int64& Field)
{
	Impl->Write(Name, JsonArchiveFormat::IntType, Field);
}

void FJsonWriterArchive::Value(const TCHAR* Name, float& Field)
{
	double Wide = Field;
	Value(Name, Wide);
}

void FJsonWriterArchive::Value(const TCHAR* Name, double& Field)
{
	// JSON has no spelling for NaN or infinity; leaving the field out lets the reader keep its default.
	if (std::isfinite(Field))
	{
		Impl->Write(Name, JsonArchiveFormat::FloatType, Field);
	}
}

void FJsonWriterArchive::Value(const TCHAR* Name, FString& Field)
{
	Impl->Write(Name, JsonArchiveFormat::StringType, Field.ToStdString());
}

bool FJsonWriterArchive::EnterRecord(const TCHAR* Name)
{
	FJson* Fields = Impl->Write(Name, JsonArchiveFormat::StructType, FJson::object());
	if (!Fields)
	{
		return false;
	}
	Impl->Scopes.push_back({EWriteScope::Record, Fields});
	return true;
}

void FJsonWriterArchive::LeaveRecord()
{
	Impl->Leave();
}

bool FJsonWriterArchive::EnterArray(const TCHAR* Name, int32& /*InOutNum*/)
{
	FJson* Elements = Impl->Write(Name, JsonArchiveFormat::ArrayType, FJson::array());
	if (!Elements)
	{
		return false;
	}
	Impl->Scopes.push_back({EWriteScope::Array, Elements});
	return true;
}

void FJsonWriterArchive::EnterElement(int32 Index)
{
	const FWriteScope& Top = Impl->Scopes.back();
	FJson* Slot = nullptr;
	if (Top.Kind == EWriteScope::Array && Top.Node && Index >= 0)
	{
		// Growing the array moves its elements, but no scope inside it is open at this point.
		Slot = &(*Top.Node)[static_cast<SIZE_T>(Index)];
	}
	Impl->Scopes.push_back({EWriteScope::Element, Slot});
}

void FJsonWriterArchive::LeaveElement()
{
	Impl->Leave();
}

void FJsonWriterArchive::LeaveArray()
{
	Impl->Leave();
}
