/*
 * Gives gun tests a small world to run in, along with bullets, a pawn, a modifier and an animation
 * that note what happens to them. SetUp builds the world, StepFrames moves it on one frame at a
 * time while counting, and TearDown destroys it. Shots are recorded through the gun's fired event
 * and stamped with that frame count. Input goes through the gun's own bindings, so a key press
 * takes the same way as in play.
 */
#include "GunTestWorld.h"

#include "Collision/CollisionProfile.h"
#include "Components/InputComponent.h"
#include "Components/SphereComponent.h"
#include "Guns/GunComponent.h"
#include "KRAGame.h"

IMPLEMENT_CLASS(AGunTestRecordingBullet, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AGunTestTaggedBullet, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AGunTestPawn, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunTestModifier, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UGunTestAnimInstance, "/Script/KRAGameTests")

int32 UGunTestModifier::NumResetsSoFar = 0;

void AGunTestRecordingBullet::BP_OnHitDamagableActor(AActor* OtherActor, UPrimitiveComponent*)
{
	HurtActors.Add(OtherActor);
}

AGunTestTaggedBullet::AGunTestTaggedBullet()
{
	// The tag and the blocking profile are both set: one marks the collider as something to hurt,
	// the other makes bullets hit it.
	GetDamageCollider()->ComponentTags.Add(KRAGame::DamageableComponentTag);
	GetDamageCollider()->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
}

float AGunTestTaggedBullet::TakeDamage(float DamageAmount, const FDamageEvent&, AController*, AActor*)
{
	DamageTaken += DamageAmount;
	return DamageAmount;
}

AGunTestPawn::AGunTestPawn()
{
	Gun = CreateDefaultSubobject<UGunComponent>(TEXT("GunComponent"));
	SetRootComponent(Gun);
}

void UGunTestModifier::Apply(UGunComponent* Gun)
{
	AppliedTo = Gun;
}

void UGunTestModifier::Reset(UGunComponent*)
{
	++NumResets;
	// The first reset of a test gets 0, the next 1, over all modifiers together. A modifier that
	// is reset again keeps only its latest place.
	ResetOrder = NumResetsSoFar++;
}

void UGunTestModifier::Tick(float)
{
	++NumTicks;
}

void UGunTestAnimInstance::OnFire(float TimeUntilNextBullet)
{
	Calls.Add(FString::Printf(TEXT("Fire %.2f"), TimeUntilNextBullet));
}

void UGunTestAnimInstance::OnReload(float ReloadTime)
{
	Calls.Add(FString::Printf(TEXT("Reload %.2f"), ReloadTime));
	// The gun is found as the outer of this instance and used without a check, so the instance has
	// to be created inside a gun component.
	LoadedAmmoAtReload = GetTypedOuter<UGunComponent>()->LoadedAmmo;
}

void GunTestWorld::SetUp()
{
	TestWorld = MakeUnique<FTestWorld>(TEXT("/Game/Tests/GunTest"));
	GameInstance = TestWorld->GameInstance;
	World = TestWorld->World;
	// The counter is static and would otherwise carry on from the test before.
	UGunTestModifier::NumResetsSoFar = 0;
}

void GunTestWorld::TearDown()
{
	// World and GameInstance point into this object and must not be used afterwards, so derived
	// fixtures do their own cleanup first.
	TestWorld.reset();
}

void GunTestWorld::StepFrames(int32 Count)
{
	for (int32 Step = 0; Step < Count; ++Step)
	{
		// Counted before the step, so a shot fired during the first step is recorded in frame 1.
		++Frame;
		TestWorld->StepFrames(1);
	}
}

void GunTestWorld::StepSeconds(float Seconds)
{
	// Rounds up: 0.02 seconds are 1.2 frames and so take 2 steps.
	StepFrames(FMath::CeilToInt(Seconds / FrameStep));
}

AActor* GunTestWorld::Spawn(UClass* Class, const FVector& Location)
{
	return World->SpawnActor<AActor>(Class, Location);
}

AProjectileBulletBase* GunTestWorld::SpawnBullet(UClass* Class, const FVector& Location, const FRotator& Rotation,
                                                 float Speed)
{
	const FTransform Transform(Rotation, Location);
	// Spawning is held open so that the speed is in place before the bullet starts up; set after
	// FinishSpawning, it would come too late for the first frame.
	AProjectileBulletBase* Bullet = World->SpawnActorDeferred<AProjectileBulletBase>(Class, Transform);
	if (!Bullet)
	{
		return nullptr;
	}
	Bullet->GetProjectileMovementComponent()->InitialSpeed = Speed;
	Bullet->FinishSpawning(Transform);
	return Bullet;
}

int32 GunTestWorld::CountActorsOf(UClass* Class) const
{
	return World->GetAllActors()
	    .FilterByPredicate([Class](const AActor* Actor) { return IsValid(Actor) && Actor->IsA(Class); })
	    .Num();
}

void GunTestWorld::RecordShots(UGunComponent* Gun)
{
	// Calling this twice for one gun adds a second listener and records each shot twice.
	Gun->OnFired.AddLambda(
	    [this](TArray<TWeakObjectPtr<ABulletBase>> Bullets) {
		    Shots.Add(FRecordedShot{std::move(Bullets), Frame});
	    });
}

UInputComponent* GunTestWorld::GetInputFor(UGunComponent* Gun)
{
	// Each gun keeps one input component, so its actions are bound once and a release reaches the
	// same bindings as the press before it.
	if (UInputComponent* const* Found = Inputs.Find(Gun))
	{
		return *Found;
	}
	UInputComponent* Input = NewObject<UInputComponent>(World);
	Gun->SetupPlayerInputComponent(Input);
	Inputs.Add(Gun, Input);
	return Input;
}

void GunTestWorld::PressFire(UGunComponent* Gun)
{
	HoldFire(Gun);
	ReleaseFire(Gun);
}

void GunTestWorld::HoldFire(UGunComponent* Gun)
{
	GetInputFor(Gun)->DispatchAction(TEXT("Fire"), IE_Pressed);
}

void GunTestWorld::ReleaseFire(UGunComponent* Gun)
{
	GetInputFor(Gun)->DispatchAction(TEXT("Fire"), IE_Released);
}

void GunTestWorld::PressReload(UGunComponent* Gun)
{
	GetInputFor(Gun)->DispatchAction(TEXT("Reload"), IE_Pressed);
}
