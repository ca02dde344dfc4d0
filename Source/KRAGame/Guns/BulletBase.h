#pragma once

#include "Framework/DamagingActor.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class UDamageType;

// The damage-carrying actor that guns and enemies fire: how hard it hits, with which damage type, whom it passes
// through, what it costs a generated gun and who fired it.
UCLASS(Abstract)
class ABulletBase : public AActor, public IDamagingActor
{
	DECLARE_CLASS_BODY(ABulletBase, AActor)

public:
	ABulletBase();

	UFUNCTION(BlueprintCallable)
	void SetReferencedDamagingActor(AActor* ReferencedActor);

	// Whether actors of this class pass through the bullet unharmed.
	bool IsIgnoredType(const UClass* ActorClass) const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float DamageMultiplier = 1.0f;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 PointValue = 0;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TSubclassOf<AActor>> IgnoredTypes;
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	FName GunNameAdditive;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> DamageTypeClass;

	TWeakObjectPtr<AActor> FiringActor;
	TWeakObjectPtr<AActor> ReferencedDamagingActor;

protected:
	// Every hurt a bullet does goes this way, so that its hits count for the shooter's accuracy.
	void DealDamage(AActor* Victim, float Amount);
};
