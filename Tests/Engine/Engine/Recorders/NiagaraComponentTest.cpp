/*
 * Follows a Niagara component from spawn to end under different durations and settings for
 * auto-destroy, auto-activation and attachment. The timed tests step the world and read IsValid
 * and IsActive, which together tell a running component from one that has finished but stays and
 * from one that is gone. Other tests cover the user variables, which are kept by name, and null
 * arguments. Components come from UNiagaraFunctionLibrary and their systems from MakeSystem, so
 * one number in seconds sets the timing of a test.
 */
#include "Niagara/NiagaraFunctionLibrary.h"
#include "Niagara/NiagaraSystem.h"
#include "RecorderTestWorld.h"

namespace
{
class NiagaraComponentTest : public RecorderTestWorld
{
protected:
	// A positive duration counts from activation. 0 makes a system that doesn't end by itself.
	UNiagaraSystem* MakeSystem(float Duration)
	{
		UNiagaraSystem* System = NewObject<UNiagaraSystem>();
		System->Duration = Duration;
		return System;
	}
};

TEST_F(NiagaraComponentTest, SpawnedAtLocationRunsItsDurationThenDestroysItself)
{
	UNiagaraSystem* System = MakeSystem(1.0f);
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
	    World, System, FVector(10.0f, 20.0f, 30.0f), FRotator(0.0f, 45.0f, 0.0f), FVector(2.0f));
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetAsset(), System);
	EXPECT_EQ(Component->GetOwner(), nullptr);
	// There is no owning actor to take the world from, so the component must know it in another
	// way.
	EXPECT_EQ(Component->GetWorld(), World);
	EXPECT_EQ(Component->GetComponentLocation(), FVector(10.0f, 20.0f, 30.0f));
	EXPECT_NEAR(Component->GetComponentRotation().Yaw, 45.0f, 1e-3f);
	EXPECT_EQ(Component->GetComponentScale(), FVector(2.0f));
	EXPECT_TRUE(Component->IsActive());

	// One second is 60 frames, and the two checks fall at frames 54 and 66.
	StepSeconds(0.9f);
	EXPECT_TRUE(IsValid(Component));
	StepSeconds(0.2f);
	EXPECT_FALSE(IsValid(Component));
}

TEST_F(NiagaraComponentTest, WithoutAutoDestroyItCompletesAndStays)
{
	// The last argument turns auto-destroy off, so after 36 frames, past the 30 of its duration,
	// the component is inactive but can be started again.
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
	    World, MakeSystem(0.5f), FVector::ZeroVector, FRotator::ZeroRotator, FVector::OneVector, false);
	StepSeconds(0.6f);
	ASSERT_TRUE(IsValid(Component));
	EXPECT_FALSE(Component->IsActive());
	Component->Activate(true);
	EXPECT_TRUE(Component->IsActive());
}

TEST_F(NiagaraComponentTest, EndlessSystemRunsUntilDeactivated)
{
	UNiagaraComponent* Component =
	    UNiagaraFunctionLibrary::SpawnSystemAtLocation(World, MakeSystem(0.0f), FVector::ZeroVector);
	StepSeconds(5.0f);
	ASSERT_TRUE(IsValid(Component));
	EXPECT_TRUE(Component->IsActive());
	// Auto-destroy is on by default, and deactivating ends the component within the call, with no
	// further frame needed.
	Component->Deactivate();
	EXPECT_FALSE(IsValid(Component));
}

TEST_F(NiagaraComponentTest, NotAutoActivatedWaitsForActivate)
{
	// The last two arguments are auto-destroy on and auto-activate off.
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
	    World, MakeSystem(0.5f), FVector::ZeroVector, FRotator::ZeroRotator, FVector::OneVector, true, false);
	// Twice the duration passes without effect, because the time doesn't count before Activate.
	// The 36 frames after it then go past the 30 needed.
	StepSeconds(1.0f);
	ASSERT_TRUE(IsValid(Component));
	EXPECT_FALSE(Component->IsActive());
	Component->Activate();
	StepSeconds(0.6f);
	EXPECT_FALSE(IsValid(Component));
}

TEST_F(NiagaraComponentTest, AttachedSystemFollowsItsActorAndEndsWithIt)
{
	ARecorderTestActor* Parent = SpawnTestActor(FVector(100.0f, 0.0f, 0.0f));
	// The system is endless, so when the component goes at the end, the cause is its parent and
	// not its duration.
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAttached(
	    MakeSystem(0.0f), Parent->Root, NAME_None, FVector(5.0f, 0.0f, 0.0f), FRotator::ZeroRotator,
	    EAttachLocation::SnapToTarget, true);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetOwner(), Parent);
	EXPECT_EQ(Component->GetAttachParent(), Parent->Root.Get());
	// SnapToTarget ignores the offset of 5 passed above; with it, X would be 105.
	EXPECT_EQ(Component->GetComponentLocation(), FVector(100.0f, 0.0f, 0.0f));
	Parent->SetActorLocation(FVector(0.0f, 50.0f, 0.0f));
	EXPECT_EQ(Component->GetComponentLocation(), FVector(0.0f, 50.0f, 0.0f));
	Parent->Destroy();
	EXPECT_FALSE(IsValid(Component));
}

TEST_F(NiagaraComponentTest, UserVariablesAreRecordedAndResetWithTheAsset)
{
	UNiagaraComponent* Component =
	    UNiagaraFunctionLibrary::SpawnSystemAtLocation(World, MakeSystem(1.0f), FVector::ZeroVector);
	Component->SetNiagaraVariableFloat(TEXT("User.Size"), 2.5f);
	Component->SetNiagaraVariableVec3(TEXT("User.Velocity"), FVector(1.0f, 2.0f, 3.0f));
	Component->SetNiagaraVariableLinearColor(TEXT("User.Tint"), FLinearColor::Red);
	// A second value under the same name replaces the first, so the float map still has one entry
	// below.
	Component->SetNiagaraVariableFloat(TEXT("User.Size"), 3.0f);
	EXPECT_EQ(Component->GetFloatVariables().FindRef(FName(TEXT("User.Size"))), 3.0f);
	EXPECT_EQ(Component->GetVectorVariables().FindRef(FName(TEXT("User.Velocity"))), FVector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(Component->GetColorVariables().FindRef(FName(TEXT("User.Tint"))), FLinearColor::Red);

	// With false the new asset leaves the variables as they are; by default a change of asset
	// clears them.
	Component->SetAsset(MakeSystem(1.0f), false);
	EXPECT_EQ(Component->GetFloatVariables().Num(), 1);
	Component->SetAsset(MakeSystem(1.0f));
	EXPECT_TRUE(Component->GetFloatVariables().IsEmpty());
	EXPECT_TRUE(Component->GetColorVariables().IsEmpty());
}

TEST_F(NiagaraComponentTest, NoSystemOrParentSpawnsNothing)
{
	EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(World, nullptr, FVector::ZeroVector), nullptr);
	// The parent is a real one here, so the missing system alone accounts for the null result. The
	// next call turns this round.
	EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAttached(nullptr, SpawnTestActor()->Root, NAME_None,
	                                                       FVector::ZeroVector, FRotator::ZeroRotator,
	                                                       EAttachLocation::KeepRelativeOffset, true),
	          nullptr);
	EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAttached(MakeSystem(1.0f), nullptr, NAME_None, FVector::ZeroVector,
	                                                       FRotator::ZeroRotator, EAttachLocation::KeepRelativeOffset,
	                                                       true),
	          nullptr);
}
} // namespace
