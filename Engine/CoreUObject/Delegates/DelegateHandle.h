#pragma once

#include "CoreTypes.h"

// Identifies one binding of a native delegate, so that exactly that binding can be removed.
class FDelegateHandle
{
public:
	FDelegateHandle() = default;

	static FDelegateHandle MakeNew();

	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	bool operator==(const FDelegateHandle& Other) const = default;

private:
	explicit FDelegateHandle(uint64 InId) : Id(InId) {}

	uint64 Id = 0;
};
