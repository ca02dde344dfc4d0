#pragma once

#include "Serialization/FieldArchive.h"
#include "Templates/SharedPointer.h"

// Reads fields out of a JSON document (laid out as JsonArchiveFormat.h describes), checked field by field: a
// field that is missing, of another kind, or out of the range of its target leaves the target as it was. The
// text may be damaged or hostile; it is never trusted further than its own checks.
class FJsonReaderArchive final : public FFieldArchive
{
public:
	explicit FJsonReaderArchive(const FString& Text);
	~FJsonReaderArchive() override;
	FJsonReaderArchive(const FJsonReaderArchive&) = delete;
	FJsonReaderArchive& operator=(const FJsonReaderArchive&) = delete;

	// True when the text parsed to an object whose fields member is an object. An invalid document reads
	// nothing: every field keeps its value.
	bool IsValid() const;
	// A plain string beside the fields; false when it is absent or not a string.
	bool GetHeader(const TCHAR* Key, FString& OutValue) const;

	bool IsLoading() const override { return true; }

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
