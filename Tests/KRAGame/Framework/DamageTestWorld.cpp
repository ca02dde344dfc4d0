/*
 * Supplies the actors, damage types and event recorder that damage tests share, along with the
 * fixture that spawns and steps them. Damage dealt to a test actor goes straight to its health
 * component, whose events reach a recorder that has been told to listen. SetUp builds the world
 * before anything can be spawned, and TearDown releases it.
 */
#include "DamageTestWorld.h"

#include "Kismet/GameplayStatics.h"
#include "Niagara/NiagaraSystem.h"

IMPLEMENT_CLASS(AHealthTestActor, "/Script/KRAGameTests")
IMPLEMENT_CLASS(AHealthTestWalker, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ADamageTestProp, "/Script/KRAGameTests")
IMPLEMENT_CLASS(ADamageTestRemains, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestBurnDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestSlowDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestStunDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestRemainsDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestRainbowDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UTestEngineDamageType, "/Script/KRAGameTests")
IMPLEMENT_CLASS(UHealthEventRecorder, "/Script/KRAGameTests")

AHealthTestActor::AHealthTestActor()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
}

// The instigator and causer are dropped, and the result is whatever the component reports, so
// tests see its own answer.
float AHealthTestActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController*, AActor*)
{
	return Health->TakeDamage(DamageAmount, DamageEvent, false);
}

AHealthTestWalker::AHealthTestWalker()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	// The walker gets its maximum here, whereas AHealthTestActor leaves it to SpawnWithHealth.
	Health->MaxHealth = 100.0f;
}

float AHealthTestWalker::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController*, AActor*)
{
	return Health->TakeDamage(DamageAmount, DamageEvent, false);
}

ADamageTestProp::ADamageTestProp()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

ADamageTestRemains::ADamageTestRemains()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

UTestBurnDamageType::UTestBurnDamageType()
{
	ParticleSystem = CreateDefaultSubobject<UNiagaraSystem>(TEXT("BurnParticles"));
	// Eight a second over one second makes 8 in all, handy when working out expected totals.
	DamagePerSecond = 8.0f;
	DamageDuration = 1.0f;
	DamageNumberColor = FLinearColor(1.0f, 0.5f, 0.0f, 1.0f);
}

UTestSlowDamageType::UTestSlowDamageType()
{
	ParticleSystem = CreateDefaultSubobject<UNiagaraSystem>(TEXT("SlowParticles"));
	MovementSpeedMultiplier = 0.5f;
	MovementSpeedDuration = 1.0f;
}

UTestStunDamageType::UTestStunDamageType()
{
	ParticleSystem = CreateDefaultSubobject<UNiagaraSystem>(TEXT("StunParticles"));
	StunDuration = 2.0f;
}

UTestRemainsDamageType::UTestRemainsDamageType()
{
	ActorClass = ADamageTestRemains::StaticClass();
}

// Bind a recorder to a component once only: a second call would add the handlers again and record
// each event twice.
void UHealthEventRecorder::Listen(UHealthComponent* Health)
{
	Health->OnDamaged.AddUObject(this, &UHealthEventRecorder::HandleDamaged);
	Health->OnHealed.AddUObject(this, &UHealthEventRecorder::HandleHealed);
	Health->OnHealthChanged.AddUObject(this, &UHealthEventRecorder::HandleHealthChanged);
	Health->OnDeath.AddUObject(this, &UHealthEventRecorder::HandleDeath);
}

// Sums the separate heals, giving 0 when none was recorded.
float UHealthEventRecorder::TotalHealed() const
{
	float Total = 0.0f;
	for (const float Amount : Healed)
	{
		Total += Amount;
	}
	return Total;
}

void DamageTestWorld::SetUp()
{
	TestWorld = MakeUnique<FTestWorld>(TEXT("/Game/Tests/DamageTest"));
	// Shortcuts into TestWorld, which therefore has to be created first.
	GameInstance = TestWorld->GameInstance;
	World = TestWorld->World;
}

void DamageTestWorld::TearDown()
{
	TestWorld.reset();
}

void DamageTestWorld::StepFrames(int32 Count)
{
	TestWorld->StepFrames(Count);
}

void DamageTestWorld::StepSeconds(float Seconds)
{
	// Rounds up so that at least the requested time passes: 2.5 frames' worth becomes 3 frames.
	StepFrames(FMath::CeilToInt(Seconds / FrameStep));
}

AHealthTestActor* DamageTestWorld::SpawnWithHealth(float MaxHealth, float CurrentHealth, const FVector& Location)
{
	AHealthTestActor* Actor = Spawn<AHealthTestActor>(Location);
	// Both values are written directly and before listening, so the recorder starts without events
	// from this setup. CurrentHealth is not checked against MaxHealth here.
	Actor->Health->MaxHealth = MaxHealth;
	Actor->Health->CurrentHealth = CurrentHealth;
	// Recorder follows the latest actor spawned this way. A test with several actors should keep
	// the earlier recorder itself before spawning the next.
	Recorder = Listen(Actor->Health.Get());
	return Actor;
}

// Leaves the Recorder member alone, so further components can be watched side by side.
UHealthEventRecorder* DamageTestWorld::Listen(UHealthComponent* Health)
{
	UHealthEventRecorder* NewRecorder = NewObject<UHealthEventRecorder>(World);
	NewRecorder->Listen(Health);
	return NewRecorder;
}

TArray<AActor*> DamageTestWorld::GetActorsOfClass(UClass* Class) const
{
	TArray<AActor*> Actors;
	UGameplayStatics::GetAllActorsOfClass(World, Class, Actors);
	return Actors;
}
