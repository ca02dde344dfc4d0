/*
 * Attaches a gun component to the bullet's pivot and, when play begins, fills it from the active
 * gun of the first player's character. It then calls Fire with the trigger held, so each shot can
 * schedule the next. Without such a character, the component keeps its own setup.
 */
#include "Guns/GunBulletBase.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Guns/GunComponent.h"
#include "Guns/KRAGProjectileMovementComponent.h"
#include "KRAGame.h"
#include "Player/KRAGCharacterBase.h"

IMPLEMENT_ABSTRACT_CLASS(AGunBulletBase, KRAGAME_PACKAGE)

namespace
{
constexpr float GunBulletInitialSpeed = 20.0f;
} // namespace

AGunBulletBase::AGunBulletBase()
{
	GunComponent = CreateDefaultSubobject<UGunComponent>(TEXT("GunComponent"));
	GunComponent->SetupAttachment(GetRootComponent(), FName(TEXT("Pivot")));
	GetProjectileMovementComponent()->InitialSpeed = GunBulletInitialSpeed;
}

void AGunBulletBase::BeginPlay()
{
	Super::BeginPlay();
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	if (const AKRAGCharacterBase* Character = Player ? Cast<AKRAGCharacterBase>(Player->GetPawn()) : nullptr)
	{
		// The flying gun fires its own bullets, whatever the player's gun fires.
		const TArray<TSubclassOf<ABulletBase>> OwnBulletTypes = GunComponent->BulletTypes;
		GunComponent->CopyGunFrom(Character->GetActiveGun());
		GunComponent->BulletTypes = OwnBulletTypes;
	}
	GunComponent->FirePoint = FVector::ZeroVector;
	// Set after the copy, which overwrites the automatic flag. Fire takes no shot unless the
	// trigger is held.
	GunComponent->bAutomatic = true;
	GunComponent->bFireHeld = true;
	GunComponent->Fire();
}
