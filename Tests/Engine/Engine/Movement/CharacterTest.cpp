#include "GameFramework/Character.h"
#include "CoreUObject.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
class UTestSprintMovementComponent : public UCharacterMovementComponent
{
	DECLARE_CLASS_BODY(UTestSprintMovementComponent, UCharacterMovementComponent)
};
IMPLEMENT_CLASS(UTestSprintMovementComponent, "/Script/EngineTests")

class ATestSprinter : public ACharacter
{
	DECLARE_CLASS_BODY(ATestSprinter, ACharacter)

public:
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
		ACharacter* Character = Cast<ACharacter>(NewObject<UObject>(GetTransientPackage(), Case.CharacterClass));
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		ASSERT_NE(Movement, nullptr);
		EXPECT_EQ(Movement->GetClass(), Case.ExpectedMovementClass);
		EXPECT_EQ(Movement->GetFName(), FName(TEXT("CharMoveComp")));
		EXPECT_EQ(Movement->GetOuter(), Character);
		EXPECT_EQ(Movement->MaxWalkSpeed, 600.0f);
		Movement->MaxWalkSpeed = 250.0f;
		EXPECT_EQ(Movement->GetMaxSpeed(), 250.0f);
		Character->MarkPendingKill();
	}
	CollectGarbage();
	EXPECT_EQ(UClass::FindByPath(TEXT("/Script/Engine.Character")), ACharacter::StaticClass());
	EXPECT_EQ(UClass::FindByPath(TEXT("/Script/Engine.CharacterMovementComponent")),
	          UCharacterMovementComponent::StaticClass());
}
