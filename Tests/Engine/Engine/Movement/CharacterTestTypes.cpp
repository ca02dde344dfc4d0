/*
 * Implements the actors, the recording movement component and the world helpers that the movement
 * tests share. Most overrides add a line to the component's Log and then call the base class, so
 * the engine behaves as usual and the log keeps the order of calls. The character writes to the
 * same Log through GetTestMovement, which puts its landing and crouch events in line with the
 * component's. The world helpers build boxes, spawn a possessed character above a given point,
 * clear the log and feed input frame by frame.
 */
#include "CharacterTestTypes.h"

#include "Collision/CollisionProfile.h"
#include "Components/CapsuleComponent.h"

IMPLEMENT_CLASS(ATestBlock, "/Script/EngineTests")
IMPLEMENT_CLASS(UTestCharacterMovement, "/Script/EngineTests")
IMPLEMENT_CLASS(ATestCharacter, "/Script/EngineTests")

namespace
{
// Used to build the mode entries in the log. A mode without a case of its own reads as None, so a
// test that uses another mode needs a new case here.
const TCHAR* ModeName(EMovementMode Mode)
{
	switch (Mode)
	{
	case MOVE_Walking:
		return TEXT("Walking");
	case MOVE_Falling:
		return TEXT("Falling");
	case MOVE_Custom:
		return TEXT("Custom");
	default:
		return TEXT("None");
	}
}
} // namespace

ATestBlock::ATestBlock()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

void UTestCharacterMovement::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
	// Logged before the base call, so it stands ahead of what the engine does in the same tick.
	Log.Add(TEXT("SubclassStep"));
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UTestCharacterMovement::Crouch(bool bClientSimulation)
{
	Log.Add(TEXT("Crouch"));
	// Copied before the base call, so the values are those the tick had reached when it came to
	// the crouch.
	InputSeenByCrouch = GetPawnOwner()->GetLastMovementInputVector();
	VelocitySeenByCrouch = Velocity;
	Super::Crouch(bClientSimulation);
}

void UTestCharacterMovement::UnCrouch(bool bClientSimulation)
{
	Log.Add(TEXT("UnCrouch"));
	Super::UnCrouch(bClientSimulation);
}

bool UTestCharacterMovement::DoJump(bool bReplayingMoves)
{
	Log.Add(TEXT("DoJump"));
	return Super::DoJump(bReplayingMoves);
}

void UTestCharacterMovement::HandleImpact(const FHitResult& Hit, float TimeSlice, const FVector& MoveDelta)
{
	++NumImpacts;
	Log.Add(TEXT("HandleImpact"));
	// Taken before the mode change and the base call, so it is the place of the hit itself.
	LocationAtImpact = UpdatedComponent->GetComponentLocation();
	// Zero means no switch. The falling check keeps impacts while walking, or after the switch,
	// from changing the mode again.
	if (CustomModeOnImpact != 0 && IsFalling())
	{
		SetMovementMode(MOVE_Custom, CustomModeOnImpact);
	}
	Super::HandleImpact(Hit, TimeSlice, MoveDelta);
}

void UTestCharacterMovement::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	// The old mode comes from the arguments and the new one from the members, giving for example
	// "Mode Walking0->Falling0".
	Log.Add(FString::Printf(TEXT("Mode %s%d->%s%d"), ModeName(PreviousMovementMode), PreviousCustomMode,
	                        ModeName(MovementMode), CustomMovementMode));
	Super::OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

// Called at the start of each physics override, so the hold time is the one the physics starts
// with. Later calls overwrite it.
void UTestCharacterMovement::RecordPhysics(const TCHAR* Name, int32 Iterations)
{
	Log.Add(FString::Printf(TEXT("%s %d"), Name, Iterations));
	JumpKeyHoldTimeInPhysics = GetCharacterOwner()->JumpKeyHoldTime;
}

void UTestCharacterMovement::PhysWalking(float DeltaTime, int32 Iterations)
{
	RecordPhysics(TEXT("PhysWalking"), Iterations);
	Super::PhysWalking(DeltaTime, Iterations);
}

void UTestCharacterMovement::PhysFalling(float DeltaTime, int32 Iterations)
{
	RecordPhysics(TEXT("PhysFalling"), Iterations);
	Super::PhysFalling(DeltaTime, Iterations);
}

void UTestCharacterMovement::PhysCustom(float DeltaTime, int32 Iterations)
{
	RecordPhysics(TEXT("PhysCustom"), Iterations);
	Super::PhysCustom(DeltaTime, Iterations);
}

float UTestCharacterMovement::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	const float Step = Super::GetSimulationTimeStep(RemainingTime, Iterations);
	// The overridden method is const, so the recording needs the cast to add to the two arrays.
	// They grow together: the same index gives a step and its iteration.
	auto* Self = const_cast<UTestCharacterMovement*>(this);
	Self->SimulationIterations.Add(Iterations);
	Self->SimulationSteps.Add(Step);
	return Step;
}

ATestCharacter::ATestCharacter(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UTestCharacterMovement>(ACharacter::CharacterMovementComponentName))
{
}

void ATestCharacter::Landed(const FHitResult& Hit)
{
	// Logged before the base call, so it comes ahead of a mode change that the base landing
	// causes.
	GetTestMovement()->Log.Add(TEXT("Landed"));
	Super::Landed(Hit);
}

void ATestCharacter::OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust)
{
	GetTestMovement()->Log.Add(FString::Printf(TEXT("OnStartCrouch %.1f"), HalfHeightAdjust));
	Super::OnStartCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
}

void ATestCharacter::OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust)
{
	GetTestMovement()->Log.Add(FString::Printf(TEXT("OnEndCrouch %.1f"), HalfHeightAdjust));
	Super::OnEndCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
}

ATestBlock* FCharacterTestWorld::AddBlock(const FVector& Min, const FVector& Max)
{
	// An actor is placed by its centre and a box sized by half its lengths. The default floor runs
	// from -100 to 0 in Z, which gives a centre of -50 and a half height of 50.
	ATestBlock* Block = World->SpawnActor<ATestBlock>(ATestBlock::StaticClass(), (Min + Max) * 0.5f);
	Block->Box->SetBoxExtent((Max - Min) * 0.5f);
	return Block;
}

ATestBlock* FCharacterTestWorld::AddFloor(float HalfSize)
{
	return AddBlock(FVector(-HalfSize, -HalfSize, -100.0f), FVector(HalfSize, HalfSize, 0.0f));
}

ATestCharacter* FCharacterTestWorld::SpawnCharacter(const FVector& BaseLocation, const FRotator& Rotation)
{
	// Read from the class default object because the height is needed to place the character
	// before it exists.
	const float HalfHeight = ATestCharacter::StaticClass()
	                             ->GetDefaultObject<ATestCharacter>()
	                             ->GetCapsuleComponent()
	                             ->GetScaledCapsuleHalfHeight();
	FActorSpawnParameters Parameters;
	// Some tests start the character inside a wall, so a blocked spawn point must neither move it
	// nor cancel the spawn.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// The actor's location is the capsule's centre, so half the height is added to put the base 2
	// units above BaseLocation.
	ATestCharacter* Character = World->SpawnActor<ATestCharacter>(
	    ATestCharacter::StaticClass(), BaseLocation + FVector(0.0f, 0.0f, HalfHeight + 2.0f), Rotation, Parameters);
	AController* Controller = World->SpawnActor<AController>(AController::StaticClass());
	// Walking needs a controller unless bRunPhysicsWithNoController is set.
	Controller->Possess(Character);
	// Done last, so entries written while spawning and possessing do not reach the tests.
	Character->GetTestMovement()->Log.Empty();
	return Character;
}

ATestCharacter* FCharacterTestWorld::SpawnCharacterOnFloor()
{
	AddFloor();
	return SpawnCharacter(FVector::ZeroVector);
}

void FCharacterTestWorld::Walk(ATestCharacter* Character, const FVector& Input, int32 Frames, float DeltaSeconds)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		// The tick uses up the pending input, so it is added anew before each frame.
		Character->AddMovementInput(Input);
		StepFrames(1, DeltaSeconds);
	}
}

float FCharacterTestWorld::BaseZ(const ACharacter* Character)
{
	return Character->GetActorLocation().Z - Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
}
