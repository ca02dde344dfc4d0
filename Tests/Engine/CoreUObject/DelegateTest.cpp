/*
 * Checks call order, object lifetime and re-entry for multicast, single and dynamic delegates.
 * Plain multicast delegates must call the binding added last first, while dynamic ones call in the
 * order of binding. Bindings tied to an object must stop being called as soon as it is marked
 * pending kill, before any collection. Listeners note their calls both in their own list and in a
 * static log, which has to be reset before a test compares it. The re-entry cases change or
 * destroy a delegate from inside its own broadcast, then compare the log of that broadcast and of
 * the next.
 */
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <functional>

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
		// The lambda captures a raw pointer to the listener. Passing the same listener as the weak
		// object is what stops the call once the listener is gone.
		OnValue.AddWeakLambda(Listener, [&Log, Listener](int32 Value)
		                      { Log.Add(FString::Printf("%s:%d", *Listener->GetName(), Value)); });
	}
	OnValue.Broadcast(1);
	EXPECT_EQ(Log, (TArray<FString>{"C:1", "B:1", "A:1"}));

	Listeners[1]->MarkPendingKill();
	// Frees B for real, so calling its binding in the next broadcast would read freed memory
	// through the captured pointer.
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
	// No collection has run yet, so the listener can still be read below. The pending kill mark
	// alone must stop the call.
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
	// Runs first because it was added last. It removes "first", which is still waiting, and adds a
	// new binding; neither may be called in the current broadcast.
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
	// The new binding now leads. "third" removes the same handle once more, which must have no
	// effect, and adds another binding that again has to wait.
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
	// The same object and method for the second time. Plain multicast delegates keep duplicates,
	// so RemoveAll has to find and count both.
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
	// Marking the weak object kills the very binding that is running. The walk must still go on to
	// "after", which was added earlier and belongs to no object.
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

TEST(MulticastDelegateTest, MutableLambdaKeepsItsStateBetweenBroadcasts)
{
	FOnValue OnValue;
	TArray<int32> Counts;
	// Count lives in the stored lambda, so each broadcast must call that one object. Calling a
	// fresh copy every time would log 1, 1, 1.
	OnValue.AddLambda([&Counts, Count = 0](int32) mutable { Counts.Add(++Count); });
	for (int32 Round = 0; Round < 3; ++Round)
	{
		OnValue.Broadcast(Round);
	}
	EXPECT_EQ(Counts, (TArray<int32>{1, 2, 3}));
}

TEST(MulticastDelegateTest, MemberBindingsWithPayloadReceiveItAfterTheArguments)
{
	FOnValue OnValue;
	UTestListener* Listener = NewListener(TEXT("Payload"));
	struct FPayloadHandler
	{
		void Handle(int32 Value, int32 Offset, FString Tag) { Log.Add(FString::Printf("%s:%d", *Tag, Value + Offset)); }
		TArray<FString> Log;
	} Handler;
	// Handler is a plain struct with no weak tracking, so it has to outlive the broadcast. The
	// payload follows the broadcast argument: Handle(5, 100, "raw") logs raw:105.
	OnValue.AddRaw(&Handler, &FPayloadHandler::Handle, 100, FString("raw"));
	OnValue.AddUObject(Listener, &UTestListener::HandleValue);
	OnValue.Broadcast(5);
	EXPECT_EQ(Handler.Log, (TArray<FString>{"raw:105"}));
	EXPECT_EQ(Listener->Received, (TArray<FString>{"Payload:5"}));
}

namespace
{
// Three bindings walked C, B, A: A an object method, C a lambda, and B a lambda that runs the case's action the
// first time it is called, kept inline or on the heap as the case asks. Every call lands in one shared log.
class FReentryFixture
{
public:
	FReentryFixture(std::function<void(FReentryFixture&)> InAction, bool bActorOnHeap) : Action(std::move(InAction))
	{
		// The log is static and would otherwise still hold the entries of the previous case.
		UTestListener::SharedLog.Reset();
		ListenerA = NewListener(TEXT("A"));
		HandleA = OnValue->AddUObject(ListenerA, &UTestListener::HandleValue);
		// Each reads what it captured once more after the action, when a careless delegate would have freed it.
		HandleB = bActorOnHeap ? OnValue->AddLambda(
		                             [this, Name = FString("B")](int32 Value)
		                             {
			                             // Name belongs to the lambda itself, so the use after Act
			                             // reads storage that must outlast the removal of the
			                             // binding or the end of the delegate.
			                             if (Act(Name, Value))
			                             {
				                             Done(Name);
			                             }
		                             })
		                       : OnValue->AddLambda(
		                             [this](int32 Value)
		                             {
			                             if (Act("B", Value))
			                             {
				                             Done("B");
			                             }
		                             });
		HandleC = OnValue->AddLambda([](int32 Value) { Log(FString::Printf("C:%d", Value)); });
	}

	static void Log(const FString& Entry) { UTestListener::SharedLog.Add(Entry); }
	void Broadcast(int32 Value)
	{
		// An action may have destroyed the delegate. A later broadcast through the fixture then
		// does nothing and leaves the log empty.
		if (OnValue)
		{
			OnValue->Broadcast(Value);
		}
	}

	// Held by pointer so that an action can destroy the delegate in the middle of its own
	// broadcast.
	TUniquePtr<FOnValue> OnValue = MakeUnique<FOnValue>();
	UTestListener* ListenerA = nullptr;
	FDelegateHandle HandleA;
	FDelegateHandle HandleB;
	FDelegateHandle HandleC;

private:
	// Returns whether the action ran.
	bool Act(const FString& Name, int32 Value)
	{
		// Logged before the check, so nested and later calls of B appear in the log although the
		// action runs once.
		Log(FString::Printf("%s:%d", *Name, Value));
		if (bActed)
		{
			return false;
		}
		// Set before the action runs. An action that broadcasts again calls B from within, and
		// with the flag still false that would recurse without end.
		bActed = true;
		Action(*this);
		return true;
	}

	void Done(const FString& Name) const { Log(Name + " done"); }

	std::function<void(FReentryFixture&)> Action;
	bool bActed = false;
};

// Expected entries for Count bindings made by AddLoggingBinding: Added(2, 5) gives N:5, N:5.
TArray<FString> Added(int32 Count, int32 Value)
{
	TArray<FString> Entries;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Entries.Add(FString::Printf("N:%d", Value));
	}
	return Entries;
}

// First is taken by value, so the caller's list stays unchanged while the joined one is built and
// returned.
TArray<FString> Then(TArray<FString> First, const TArray<FString>& Second)
{
	First.Append(Second);
	return First;
}

// One row of the re-entry table. First is the log expected from the broadcast in which B runs the
// action, Second the log of the broadcast after it.
struct FReentryCase
{
	const char* Name;
	std::function<void(FReentryFixture&)> Action;
	bool bActorOnHeap;
	TArray<FString> First;
	TArray<FString> Second;
};

void AddLoggingBinding(FReentryFixture& Fixture)
{
	Fixture.OnValue->AddLambda([](int32 Value) { FReentryFixture::Log(FString::Printf("N:%d", Value)); });
}

// All 40 are added during a single call of B, so the list grows from 3 to 43 bindings in the
// middle of a walk.
void AddCountedBindings(FReentryFixture& Fixture)
{
	for (int32 Index = 0; Index < 40; ++Index)
	{
		AddLoggingBinding(Fixture);
	}
}

// When the action fires, C has been called and B is running, so "B done" stands in every First
// list, even where the binding or the whole delegate is gone by then. A:1 follows only where A's
// binding and the delegate both survive. Bindings added by the action lead the Second list,
// because the walk starts with the latest.
const FReentryCase ReentryCases[] = {
    {"RemovesABindingNotYetCalled",
     [](FReentryFixture& F) { F.OnValue->Remove(F.HandleA); },
     false,
     {"C:1", "B:1", "B done"},
     {"C:2", "B:2"}},
    {"RemovesABindingAlreadyCalled",
     [](FReentryFixture& F) { F.OnValue->Remove(F.HandleC); },
     false,
     {"C:1", "B:1", "B done", "A:1"},
     {"B:2", "A:2"}},
    {"RemovesItself",
     [](FReentryFixture& F) { F.OnValue->Remove(F.HandleB); },
     true,
     {"C:1", "B:1", "B done", "A:1"},
     {"C:2", "A:2"}},
    {"RemovesEveryBindingOfAnObject",
     [](FReentryFixture& F) { F.OnValue->RemoveAll(F.ListenerA); },
     false,
     {"C:1", "B:1", "B done"},
     {"C:2", "B:2"}},
    {"KillsTheObjectOfABindingNotYetCalled",
     [](FReentryFixture& F) { F.ListenerA->MarkPendingKill(); },
     false,
     {"C:1", "B:1", "B done"},
     {"C:2", "B:2"}},
    {"ClearsTheDelegate", [](FReentryFixture& F) { F.OnValue->Clear(); }, false, {"C:1", "B:1", "B done"}, {}},
    {"AddsEnoughBindingsToMoveTheList",
     AddCountedBindings,
     false,
     {"C:1", "B:1", "B done", "A:1"},
     Then(Added(40, 2), {"C:2", "B:2", "A:2"})},
    {"AddsEnoughBindingsToMoveTheListFromTheHeap",
     AddCountedBindings,
     true,
     {"C:1", "B:1", "B done", "A:1"},
     Then(Added(40, 2), {"C:2", "B:2", "A:2"})},
    {"BroadcastsAgain",
     [](FReentryFixture& F) { F.Broadcast(10); },
     false,
     {"C:1", "B:1", "C:10", "B:10", "A:10", "B done", "A:1"},
     {"C:2", "B:2", "A:2"}},
    {"BroadcastsAgainAfterAddingAndRemoving",
     [](FReentryFixture& F)
     {
	     // The nested broadcast walks the list as it is now: the new binding, then C and B,
	     // without A. B logs B:10 but does not act again. The outer walk then finishes B and must
	     // call neither the new binding nor A.
	     F.OnValue->Remove(F.HandleA);
	     AddLoggingBinding(F);
	     F.Broadcast(10);
     },
     false,
     {"C:1", "B:1", "N:10", "C:10", "B:10", "B done"},
     {"N:2", "C:2", "B:2"}},
    {"DestroysTheDelegate", [](FReentryFixture& F) { F.OnValue.reset(); }, false, {"C:1", "B:1", "B done"}, {}},
    {"DestroysTheDelegateFromTheHeap",
     [](FReentryFixture& F) { F.OnValue.reset(); },
     true,
     {"C:1", "B:1", "B done"},
     {}},
    {"DestroysTheDelegateInANestedBroadcast",
     [](FReentryFixture& F)
     {
	     // Added last, so it is the first to run in the nested broadcast and destroys the delegate
	     // there. Both walks must end: C:10 is never logged, and the outer one stops after "B
	     // done" without reaching A.
	     F.OnValue->AddLambda([&F](int32) { F.OnValue.reset(); });
	     F.Broadcast(10);
     },
     true,
     {"C:1", "B:1", "B done"},
     {}},
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so it
// must stay in the namespace of the struct. Without it the row would be shown as raw bytes.
void PrintTo(const FReentryCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class MulticastDelegateReentryTest : public testing::TestWithParam<FReentryCase>
{
};
} // namespace

TEST_P(MulticastDelegateReentryTest, HandlerChangingTheDelegateMidBroadcast)
{
	FReentryFixture Fixture(GetParam().Action, GetParam().bActorOnHeap);
	Fixture.Broadcast(1);
	EXPECT_EQ(UTestListener::SharedLog, GetParam().First);
	// Leaves only the entries of the second broadcast, which show the state the action left
	// behind.
	UTestListener::SharedLog.Reset();
	Fixture.Broadcast(2);
	EXPECT_EQ(UTestListener::SharedLog, GetParam().Second);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MulticastDelegateReentryTest, testing::ValuesIn(ReentryCases),
                         [](const testing::TestParamInfo<FReentryCase>& Info) { return Info.param.Name; });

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
	// Binding again replaces the dead listener. The payload comes after the argument, so the call
	// receives 4 and the address of Sum.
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
	// AddDynamic keeps duplicates, so First is now bound twice. AddUniqueDynamic finds the entry
	// Second already has and adds nothing.
	OnValue.AddDynamic(First, &UTestListener::HandleDynamic);
	OnValue.AddUniqueDynamic(Second, &UTestListener::HandleDynamic);
	OnValue.Broadcast(1);
	EXPECT_EQ(First->Received, (TArray<FString>{"One:1", "One:1"}));
	EXPECT_EQ(Second->Received, (TArray<FString>{"Two:1"}));
	EXPECT_TRUE(OnValue.IsAlreadyBound(First, &UTestListener::HandleDynamic));
	EXPECT_FALSE(OnValue.IsAlreadyBound(First, &UTestListener::HandleValue));

	// Removal by object and method takes out both entries of First, so its count stays at 2 after
	// the next broadcast.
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
	// The listeners were not kept, and their own lists could not show the order between objects,
	// so the shared log is compared.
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
	// An entry whose object is dead does not count as a binding.
	EXPECT_FALSE(OnValue.IsBound());
	OnValue.AddDynamic(Alive, &UTestListener::HandleDynamic);
	EXPECT_FALSE(OnValue.IsAlreadyBound(Dead, &UTestListener::HandleDynamic));
	OnValue.Broadcast(2);
	EXPECT_EQ(Alive->Received, (TArray<FString>{"Alive:2"}));
}
