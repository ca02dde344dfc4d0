#pragma once

#include "CoreUObject.h"

class UTestInterface : public UInterface
{
	DECLARE_INTERFACE_BODY(UTestInterface, UInterface)
};

class ITestInterface
{
public:
	virtual ~ITestInterface() = default;
	virtual int32 GetAnswer() const { return 42; }
};

class UTestPart : public UObject
{
	DECLARE_CLASS_BODY(UTestPart, UObject)
};

class UTestSpecialPart : public UTestPart
{
	DECLARE_CLASS_BODY(UTestSpecialPart, UTestPart)
};

// A class whose own name ends in a number.
class UTestPart_2 : public UTestPart
{
	DECLARE_CLASS_BODY(UTestPart_2, UTestPart)
};

// A part as content defines one, registered under its asset path.
class UTestContentPart : public UTestPart
{
	DECLARE_CLASS_BODY(UTestContentPart, UTestPart)
};

// An object that records what reached it, and which the tests destroy at will.
class UTestListener : public UObject, public ITestInterface
{
	DECLARE_CLASS_BODY(UTestListener, UObject)

public:
	UTestListener();
	explicit UTestListener(const FObjectInitializer& Initializer);

	void HandleValue(int32 Value)
	{
		Received.Add(FString::Printf("%s:%d", *GetName(), Value));
		SharedLog.Add(Received.Last());
	}
	void HandleDynamic(int32 Value) { HandleValue(Value); }

	TArray<FString> Received;
	UTestPart* Part = nullptr;
	// Every listener's calls in the order they happened.
	static inline TArray<FString> SharedLog;
};

class UTestListenerWithSpecialPart : public UTestListener
{
	DECLARE_CLASS_BODY(UTestListenerWithSpecialPart, UTestListener)

public:
	explicit UTestListenerWithSpecialPart(const FObjectInitializer& Initializer);
};

inline UTestListener* NewListener(const TCHAR* Name)
{
	return NewObject<UTestListener>(nullptr, UTestListener::StaticClass(), FName(Name));
}
