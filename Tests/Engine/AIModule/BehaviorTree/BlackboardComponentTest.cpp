/*
 * Checks the store of named, typed values that behavior trees read: defaults, writes, clearing,
 * change notifications and references to destroyed objects. The setup gives one AI a blackboard,
 * and the tests then work on that component directly, without running a tree. Keys are fixed in
 * the asset first; values are read and written by name, while observers are registered by the ID
 * that GetKeyID returns for a name.
 */
#include "BTTestFixture.h"

namespace
{
class BlackboardComponentTest : public BTTestFixture
{
protected:
	void SetUp() override
	{
		BTTestFixture::SetUp();
		// The two extra keys go into the asset before UseBlackboard, so the component is set up
		// with them already present.
		Blackboard->AddKey(FName(TEXT("Target")), EBlackboardKeyType::Object);
		Blackboard->AddKey(FName(TEXT("Goal")), EBlackboardKeyType::Vector);
		Controller = SpawnAI();
		// UseBlackboard hands the component back through Values, which is null until then.
		Controller->UseBlackboard(Blackboard, Values);
	}

	AAIController* Controller = nullptr;
	UBlackboardComponent* Values = nullptr;
};

const FName Flag(TEXT("Flag"));
const FName State(TEXT("State"));
const FName Stun(TEXT("Stun"));
const FName Target(TEXT("Target"));
const FName Goal(TEXT("Goal"));
// Belongs to no key of the asset, so GetKeyID answers InvalidKey for it.
const FName Missing(TEXT("Missing"));

TEST_F(BlackboardComponentTest, EachKindHoldsWhatWasWrittenAndStartsAtItsDefault)
{
	EXPECT_FALSE(Values->GetValueAsBool(Flag));
	EXPECT_EQ(Values->GetValueAsEnum(State), 0);
	EXPECT_EQ(Values->GetValueAsFloat(Stun), 0.0f);
	EXPECT_EQ(Values->GetValueAsObject(Target), nullptr);
	// A vector key tracks whether it was set, apart from its value, since the zero vector is also
	// a legitimate position.
	EXPECT_FALSE(Values->IsVectorValueSet(Goal));

	Values->SetValueAsBool(Flag, true);
	Values->SetValueAsEnum(State, 4);
	Values->SetValueAsFloat(Stun, 1.5f);
	Values->SetValueAsObject(Target, Controller);
	Values->SetValueAsVector(Goal, FVector(1.0f, 2.0f, 3.0f));
	EXPECT_TRUE(Values->GetValueAsBool(Flag));
	EXPECT_EQ(Values->GetValueAsEnum(State), 4);
	EXPECT_EQ(Values->GetValueAsFloat(Stun), 1.5f);
	EXPECT_EQ(Values->GetValueAsObject(Target), Controller);
	EXPECT_EQ(Values->GetValueAsVector(Goal), FVector(1.0f, 2.0f, 3.0f));
	EXPECT_TRUE(Values->IsVectorValueSet(Goal));

	Values->ClearValue(Goal);
	Values->ClearValue(State);
	EXPECT_FALSE(Values->IsVectorValueSet(Goal));
	EXPECT_EQ(Values->GetValueAsEnum(State), 0);
	// Clearing acts on the named key alone: Flag keeps the true written earlier.
	EXPECT_TRUE(Values->GetValueAsBool(Flag));
}

TEST_F(BlackboardComponentTest, UnknownOrMistypedKeysReadDefaultsAndIgnoreWrites)
{
	int32 Notifications = 0;
	const auto Count = [&Notifications](const UBlackboardComponent&, FBlackboard::FKey)
	{
		++Notifications;
		return EBlackboardNotificationResult::ContinueObserving;
	};
	// The observers cover the three keys that get mistyped writes below, so a write that slipped
	// through would be counted even if the value read back looked right.
	for (const FName& Key : {Flag, State, Stun})
	{
		Values->RegisterObserver(Values->GetKeyID(Key), this, Count);
	}
	Values->SetValueAsBool(Missing, true);
	Values->SetValueAsFloat(Missing, 2.0f);
	// Each of these names a key of another kind.
	Values->SetValueAsFloat(Flag, 2.0f);
	Values->SetValueAsBool(State, true);
	Values->SetValueAsEnum(Stun, 3);
	EXPECT_FALSE(Values->GetValueAsBool(Missing));
	EXPECT_EQ(Values->GetValueAsFloat(Missing), 0.0f);
	EXPECT_EQ(Values->GetValueAsVector(Missing), FVector::ZeroVector);
	// The float written to Flag is not converted: it reads as default both as a float and as the
	// bool it really is.
	EXPECT_EQ(Values->GetValueAsFloat(Flag), 0.0f);
	EXPECT_FALSE(Values->GetValueAsBool(Flag));
	EXPECT_EQ(Values->GetValueAsEnum(State), 0);
	EXPECT_EQ(Values->GetValueAsFloat(Stun), 0.0f);
	EXPECT_EQ(Notifications, 0);
	EXPECT_EQ(Values->GetKeyID(Missing), FBlackboard::InvalidKey);
}

// Of the five writes, the first observer hears two: 1.0 and 0.5. The repeated 1.0 changes nothing,
// the Flag write belongs to another key, and the final 0.0 comes after the observer was removed.
TEST_F(BlackboardComponentTest, ObserversHearChangesOfTheirKeyOnly)
{
	TArray<FString> Heard;
	Values->RegisterObserver(Values->GetKeyID(Stun), this,
	                         [&Heard](const UBlackboardComponent& Board, FBlackboard::FKey Key)
	                         {
		                         // Reading the board inside the callback shows that the new value
		                         // is already stored when observers are told.
		                         Heard.Add(FString::Printf(TEXT("%s %.1f"), *Board.GetKeyName(Key).ToString(),
		                                                   Board.GetValueAsFloat(Board.GetKeyName(Key))));
		                         return EBlackboardNotificationResult::ContinueObserving;
	                         });
	int32 OnceCalls = 0;
	// The address of the counter serves as a separate owner, so removing the observers of this
	// fixture cannot be what silences the second one.
	Values->RegisterObserver(Values->GetKeyID(Stun), &OnceCalls,
	                         [&OnceCalls](const UBlackboardComponent&, FBlackboard::FKey)
	                         {
		                         ++OnceCalls;
		                         // This answer drops the observer after its first call, so the
		                         // later change to 0.5 leaves OnceCalls at 1.
		                         return EBlackboardNotificationResult::RemoveObserver;
	                         });
	Values->SetValueAsFloat(Stun, 1.0f);
	Values->SetValueAsFloat(Stun, 1.0f);
	Values->SetValueAsBool(Flag, true);
	Values->SetValueAsFloat(Stun, 0.5f);
	Values->UnregisterObserversFrom(this);
	Values->SetValueAsFloat(Stun, 0.0f);
	EXPECT_EQ(Heard, (TArray<FString>{TEXT("Stun 1.0"), TEXT("Stun 0.5")}));
	EXPECT_EQ(OnceCalls, 1);
}

TEST_F(BlackboardComponentTest, ObjectKeyReadsNoneOnceItsObjectIsGone)
{
	AAIController* Other = SpawnAI();
	Values->SetValueAsObject(Target, Other);
	Other->GetPawn()->Destroy();
	Other->Destroy();
	// The read follows the destruction directly, with no frame in between, so the key must give up
	// the object as soon as it is destroyed.
	EXPECT_EQ(Values->GetValueAsObject(Target), nullptr);
}
} // namespace
