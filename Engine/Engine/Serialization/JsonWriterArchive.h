#pragma once

#include "Serialization/FieldArchive.h"
#include "Templates/SharedPointer.h"

// Writes the fields a visitor names into a JSON document (laid out as JsonArchiveFormat.h describes), in the
// order they are named.
class FJsonWriterArchive final : public FFieldArchive
{
public:
	FJsonWriterArchive();
	~FJsonWriterArchive() override;
	FJsonWriterArchive(const FJsonWriterArchive&) = delete;
	FJsonWriterArchive& operator=(const FJsonWriterArchive&) = delete;

	// A plain string beside the fields; the fields' own key cannot be taken.
	void SetHeader(const TCHAR* Key, const FString& Value);
	// The document as indented text. Bytes that are not UTF-8 are replaced rather than refused.
	FString ToString() const;

	bool IsLoading() const override { return false; }

	void Value(const TCHAR* Name, bool& Field) override;
	void Value(const TCHAR* Name, int32& Field) override;
	void Value(const TCHAR* Name, int64& Field) override;
	void Value(const TCHAR* Name, float& Field) override;
	void Value(const TCHAR* Name, double& Field) override;
	void Value(const TCHAR* Name, FString& Field) override;
	using FFieldArchive::Value;

	bool EnterRecord(const TCHAR* Name) override;
	void LeaveRecord() override;
	bool EnterArray(const TCHAR* Name, int32& InOutNum) override;
	void EnterElement(int32 Index) override;
	void LeaveElement() override;
	void LeaveArray() override;

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};
