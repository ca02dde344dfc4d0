/*
 * Checks how an input component delivers actions and axis values to the listeners bound to it.
 * Listeners write each call to a log, and the dispatch of an action returns how many handlers it
 * reached. The tests also cover a listener that has died and one that adds bindings during a
 * dispatch.
 */
#include "Components/InputComponent.h"

#include <gtest/gtest.h>

namespace
{
class UInputTestListener : public UObject
{
	DECLARE_CLASS_BODY(UInputTestListener, UObject)

public:
	void HandleFire() { Log.Add(TEXT("Fire")); }
	void HandleRelease() { Log.Add(TEXT("Release")); }
	void HandleMove(float Value) { Log.Add(FString::Printf("Move %.1f", Value)); }
	// Binds many more axes from inside a dispatch, as a pawn setting up its input on possession may.
	void HandleMoveAndRebind(float Value)
	{
		HandleMove(Value);
		// The new bindings lead back to this listener, so if the running dispatch reached them its
		// log would hold more than one line.
		for (int32 Count = 0; Count < 64; ++Count)
		{
			Rebind->BindAxis(TEXT("MoveForward"), this, &UInputTestListener::HandleMove);
		}
	}

	TArray<FString> Log;
	// Must be set before HandleMoveAndRebind is dispatched, as it is used there without a check.
	UInputComponent* Rebind = nullptr;
};
IMPLEMENT_CLASS(UInputTestListener, "/Script/EngineTests")
} // namespace

TEST(InputComponentTest, DeliversActionsByNameAndEventToLiveBindingsOnly)
{
	UInputComponent* Input = NewObject<UInputComponent>();
	UInputTestListener* First = NewObject<UInputTestListener>();
	UInputTestListener* Second = NewObject<UInputTestListener>();
	Input->BindAction(TEXT("Fire"), IE_Pressed, First, &UInputTestListener::HandleFire);
	Input->BindAction(TEXT("Fire"), IE_Released, First, &UInputTestListener::HandleRelease);
	Input->BindAction(TEXT("Fire"), IE_Pressed, Second, &UInputTestListener::HandleFire);
	Input->BindAxis(TEXT("MoveForward"), First, &UInputTestListener::HandleMove);

	// Both listeners have a pressed binding. The released one on First is not counted.
	EXPECT_EQ(Input->DispatchAction(TEXT("Fire"), IE_Pressed), 2);
	// The lower-case name still finds the binding, because names compare without regard to case.
	EXPECT_EQ(Input->DispatchAction(TEXT("fire"), IE_Released), 1);
	EXPECT_EQ(Input->DispatchAction(TEXT("Reload"), IE_Pressed), 0);
	Input->DispatchAxis(TEXT("MoveForward"), 0.5f);
	EXPECT_FLOAT_EQ(Input->GetAxisValue(TEXT("MoveForward")), 0.5f);
	EXPECT_EQ(First->Log, (TArray<FString>{"Fire", "Release", "Move 0.5"}));

	// The binding is not removed here. The dispatch itself has to pass over the dead listener,
	// whose log stays at the one entry from before.
	Second->MarkPendingKill();
	EXPECT_EQ(Input->DispatchAction(TEXT("Fire"), IE_Pressed), 1);
	EXPECT_EQ(Second->Log.Num(), 1);
}

TEST(InputComponentTest, AxisHandlerThatBindsMoreAxesLeavesTheDispatchToTheBindingsItFound)
{
	UInputComponent* Input = NewObject<UInputComponent>();
	UInputTestListener* Rebinder = NewObject<UInputTestListener>();
	UInputTestListener* Later = NewObject<UInputTestListener>();
	Rebinder->Rebind = Input;
	Input->BindAxis(TEXT("MoveForward"), Rebinder, &UInputTestListener::HandleMoveAndRebind);
	Input->BindAxis(TEXT("MoveForward"), Later, &UInputTestListener::HandleMove);

	Input->DispatchAxis(TEXT("MoveForward"), 0.5f);
	EXPECT_EQ(Rebinder->Log, (TArray<FString>{"Move 0.5"}));
	EXPECT_EQ(Later->Log, (TArray<FString>{"Move 0.5"}));
	EXPECT_FLOAT_EQ(Input->GetAxisValue(TEXT("MoveForward")), 0.5f);
}
