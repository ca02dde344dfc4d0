#include "TestObjects.h"

#include <gtest/gtest.h>

namespace
{
DECLARE_MULTICAST_DELEGATE_OneParam(FOnValue, int32);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDynamicValue, int32, Value);

} // namespace

TEST(MulticastDelegateTest, CallsLastBoundFirstAndSkipsDeadListeners)
{
	FOnValue OnValue;
	TArray<FString> Log;
	UTestListener* Listeners[3] = {NewListener(TEXT("A")), NewListener(TEXT("B")), NewListener(TEXT("C"))};
	for (UTestListener* Listener : Listeners)
	{
		OnValue.AddWeakLambda(Listener, [&Log, Listener](int32 Value)
		                      { Log.Add(FString::Printf("%s:%d", *Listener->GetName(), Value)); });
	}
	OnValue.Broadcast(1);
	EXPECT_EQ(Log, (TArray<FString>{"C:1", "B:1", "A:1"}));

	Listeners[1]->MarkPendingKill();
	CollectGarbage();
	Log.Reset();
	OnValue.Broadcast(2);
	EXPECT_EQ(Log, (TArray<FString>{"C:2", "A:2"}));
	EXPECT_TRUE(OnValue.IsBound());
}

TEST(MulticastDelegateTest, MemberBindingsHoldTheirObjectWeakly)
{
	FOnValue OnValue;
	UTestListener* Listener = NewListener(TEXT("Member"));
	OnValue.AddUObject(Listener, &UTestListener::HandleValue);
	OnValue.Broadcast(7);
	EXPECT_EQ(Listener->Received, (TArray<FString>{"Member:7"}));

	Listener->MarkPendingKill();
	OnValue.Broadcast(8);
	EXPECT_EQ(Listener->Received.Num(), 1);
	EXPECT_FALSE(OnValue.IsBound());
}

TEST(MulticastDelegateTest, BindingsRemovedOrAddedDuringBroadcastAreNotCalled)
{
	FOnValue OnValue;
	TArray<FString> Log;
	FDelegateHandle FirstHandle = OnValue.AddLambda([&Log](int32) { Log.Add("first"); });
	OnValue.AddLambda([&Log](int32) { Log.Add("second"); });
	OnValue.AddLambda(
	    [&](int32)
	    {
		    Log.Add("third");
		    OnValue.Remove(FirstHandle);
		    OnValue.AddLambda([&Log](int32) { Log.Add("added"); });
	    });
	OnValue.Broadcast(0);
	EXPECT_EQ(Log, (TArray<FString>{"third", "second"}));

	Log.Reset();
	OnValue.Broadcast(0);
	EXPECT_EQ(Log, (TArray<FString>{"added", "third", "second"}));
}

TEST(MulticastDelegateTest, RemoveAllDropsEveryBindingOfOneObject)
{
	FOnValue OnValue;
	UTestListener* Kept = NewListener(TEXT("Kept"));
	UTestListener* Leaving = NewListener(TEXT("Leaving"));
	OnValue.AddUObject(Leaving, &UTestListener::HandleValue);
	OnValue.AddUObject(Kept, &UTestListener::HandleValue);
	OnValue.AddUObject(Leaving, &UTestListener::HandleValue);
	EXPECT_EQ(OnValue.RemoveAll(Leaving), 2);
	OnValue.Broadcast(3);
	EXPECT_TRUE(Leaving->Received.IsEmpty());
	EXPECT_EQ(Kept->Received, (TArray<FString>{"Kept:3"}));
	EXPECT_FALSE(OnValue.IsBoundToObject(Leaving));
}

TEST(MulticastDelegateTest, HandlerMayDestroyTheBroadcaster)
{
	UTestListener* Broadcaster = NewListener(TEXT("Broadcaster"));
	auto* OnValue = new FOnValue();
	TArray<FString> Log;
	OnValue->AddLambda([&Log](int32) { Log.Add("after"); });
	OnValue->AddWeakLambda(Broadcaster,
	                       [&Log, Broadcaster](int32)
	                       {
		                       Log.Add("destroying");
		                       Broadcaster->MarkPendingKill();
	                       });
	OnValue->Broadcast(0);
	EXPECT_EQ(Log, (TArray<FString>{"destroying", "after"}));
	delete OnValue;
	CollectGarbage();
}

TEST(DelegateTest, SingleCastExecutesOnlyWhileItsObjectLives)
{
	TDelegate<void(int32)> Delegate;
	UTestListener* Listener = NewListener(TEXT("Single"));
	Delegate.BindUObject(Listener, &UTestListener::HandleValue);
	EXPECT_TRUE(Delegate.ExecuteIfBound(5));
	Listener->MarkPendingKill();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(6));
	EXPECT_EQ(Listener->Received, (TArray<FString>{"Single:5"}));

	int32 Sum = 0;
	Delegate.BindStatic([](int32 Value, int32* Total) { *Total += Value; }, &Sum);
	Delegate.ExecuteIfBound(4);
	EXPECT_EQ(Sum, 4);
}

TEST(DynamicMulticastDelegateTest, CallsFirstToLastWithDuplicatesAllowed)
{
	FOnDynamicValue OnValue;
	TArray<FString> Log;
	UTestListener* First = NewListener(TEXT("One"));
	UTestListener* Second = NewListener(TEXT("Two"));
	OnValue.AddDynamic(First, &UTestListener::HandleDynamic);
	OnValue.AddDynamic(Second, &UTestListener::HandleDynamic);
	OnValue.AddDynamic(First, &UTestListener::HandleDynamic);
	OnValue.AddUniqueDynamic(Second, &UTestListener::HandleDynamic);
	OnValue.Broadcast(1);
	EXPECT_EQ(First->Received, (TArray<FString>{"One:1", "One:1"}));
	EXPECT_EQ(Second->Received, (TArray<FString>{"Two:1"}));
	EXPECT_TRUE(OnValue.IsAlreadyBound(First, &UTestListener::HandleDynamic));
	EXPECT_FALSE(OnValue.IsAlreadyBound(First, &UTestListener::HandleValue));

	OnValue.RemoveDynamic(First, &UTestListener::HandleDynamic);
	OnValue.Broadcast(2);
	EXPECT_EQ(First->Received.Num(), 2);
	EXPECT_EQ(Second->Received.Last(), FString("Two:2"));
}

TEST(DynamicMulticastDelegateTest, BroadcastOrderIsBindingOrder)
{
	FOnDynamicValue OnValue;
	for (const TCHAR* Name : {TEXT("D1"), TEXT("D2"), TEXT("D3")})
	{
		OnValue.AddDynamic(NewListener(Name), &UTestListener::HandleDynamic);
	}
	UTestListener::SharedLog.Reset();
	OnValue.Broadcast(9);
	EXPECT_EQ(UTestListener::SharedLog, (TArray<FString>{"D1:9", "D2:9", "D3:9"}));
}

TEST(DynamicMulticastDelegateTest, DeadBindingsAreSkippedAndDroppedOnTheNextAdd)
{
	FOnDynamicValue OnValue;
	UTestListener* Dead = NewListener(TEXT("Dead"));
	UTestListener* Alive = NewListener(TEXT("Alive"));
	OnValue.AddDynamic(Dead, &UTestListener::HandleDynamic);
	Dead->MarkPendingKill();
	OnValue.Broadcast(1);
	EXPECT_TRUE(Dead->Received.IsEmpty());
	EXPECT_FALSE(OnValue.IsBound());
	OnValue.AddDynamic(Alive, &UTestListener::HandleDynamic);
	EXPECT_FALSE(OnValue.IsAlreadyBound(Dead, &UTestListener::HandleDynamic));
	OnValue.Broadcast(2);
	EXPECT_EQ(Alive->Received, (TArray<FString>{"Alive:2"}));
}
