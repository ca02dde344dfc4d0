/*
 * Builds characters directly in the transient package, without a world, and checks what their
 * constructors set up. Each case names a character class and the movement class it should create,
 * so the same checks run on the engine's default and on a subclass that swaps the component.
 * Names, outer, root, updated component and collision type must agree in both cases.
 */
#include "GameFramework/Character.h"
#include "Components/CapsuleComponent.h"
#include "CoreUObject.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing to its base; only its class identity matters, so that the test can tell which class
// was created.
class UTestSprintMovementComponent : public UCharacterMovementComponent
{
	DECLARE_CLASS_BODY(UTestSprintMovementComponent, UCharacterMovementComponent)
};
IMPLEMENT_CLASS(UTestSprintMovementComponent, "/Script/EngineTests")

class ATestSprinter : public ACharacter
{
	DECLARE_CLASS_BODY(ATestSprinter, ACharacter)

public:
	// The swap has to be made on the initializer before it reaches the base constructor, since
	// that is where the movement component gets created under this name.
	explicit ATestSprinter(const FObjectInitializer& Initializer)
	    : Super(Initializer.SetDefaultSubobjectClass<UTestSprintMovementComponent>(
	          ACharacter::CharacterMovementComponentName))
	{
	}
};
IMPLEMENT_CLASS(ATestSprinter, "/Script/EngineTests")
} // namespace

TEST(CharacterTest, OwnsAWalkingMovementComponentThatASubclassMaySwap)
{
	const struct
	{
		UClass* CharacterClass;
		UClass* ExpectedMovementClass;
	} Cases[] = {{ACharacter::StaticClass(), UCharacterMovementComponent::StaticClass()},
	             {ATestSprinter::StaticClass(), UTestSprintMovementComponent::StaticClass()}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.CharacterClass->GetName());
		// The class is only known at run time, so the object is made as a plain UObject and then
		// cast.
		ACharacter* Character = Cast<ACharacter>(NewObject<UObject>(GetTransientPackage(), Case.CharacterClass));
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		ASSERT_NE(Movement, nullptr);
		EXPECT_EQ(Movement->GetClass(), Case.ExpectedMovementClass);
		EXPECT_EQ(Movement->GetFName(), FName(TEXT("CharMoveComp")));
		EXPECT_EQ(Movement->GetOuter(), Character);
		EXPECT_EQ(Movement->MaxWalkSpeed, 600.0f);
		// The capsule is the root, and what the movement moves.
		EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
		EXPECT_EQ(Character->GetCapsuleComponent()->GetFName(), FName(TEXT("CollisionCylinder")));
		EXPECT_EQ(Movement->GetUpdatedComponent(), Character->GetCapsuleComponent());
		EXPECT_EQ(Movement->GetCharacterOwner(), Character);
		EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionObjectType(), ECC_Pawn);
		// Marked so that the collection after the loop can reclaim it.
		Character->MarkPendingKill();
	}
	CollectGarbage();
	// Looked up after the collection, which must leave the native classes registered under their
	// paths.
	EXPECT_EQ(UClass::FindByPath(TEXT("/Script/Engine.Character")), ACharacter::StaticClass());
	EXPECT_EQ(UClass::FindByPath(TEXT("/Script/Engine.CharacterMovementComponent")),
	          UCharacterMovementComponent::StaticClass());
}
