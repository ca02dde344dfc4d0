#pragma once

#include "CoreGlobals.h"
#include "CoreUObject.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

// An actor with a plain scene root, to own and carry the components under test.
class ARecorderTestActor : public AActor
{
	DECLARE_CLASS_BODY(ARecorderTestActor, AActor)

public:
	ARecorderTestActor();
	explicit ARecorderTestActor(const FObjectInitializer& Initializer);

	TObjectPtr<USceneComponent> Root;
};

// A world built the way the engine builds one, stepped at the fixed frame step.
class RecorderTestWorld : public ::testing::Test
{
protected:
	static constexpr float FrameStep = 1.0f / 60.0f;

	void SetUp() override;
	void TearDown() override;

	void StepFrames(int32 Count);
	// The whole frames nearest to that many seconds.
	void StepSeconds(float Seconds);
	ARecorderTestActor* SpawnTestActor(const FVector& Location = FVector::ZeroVector,
	                                   const FRotator& Rotation = FRotator::ZeroRotator);

	TUniquePtr<FTestWorld> TestWorld;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};
