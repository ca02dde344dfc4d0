#pragma once

#include "CoreUObject.h"

class USoundClass;

// Sounds that last this long or longer never end on their own.
constexpr float INDEFINITELY_LOOPING_DURATION = 10000.0f;

// Anything that can be played as a sound: it has a length, and the sound class whose volume it follows.
class USoundBase : public UObject
{
	DECLARE_CLASS_BODY(USoundBase, UObject)

public:
	USoundBase();
	explicit USoundBase(const FObjectInitializer& Initializer);

	// Seconds at pitch 1; a looping sound reads as INDEFINITELY_LOOPING_DURATION.
	virtual float GetDuration() const;
	bool IsLooping() const { return GetDuration() >= INDEFINITELY_LOOPING_DURATION; }
	bool IsOneShot() const { return !IsLooping(); }

	// Seconds at pitch 1; 0 or less makes the sound loop until it is stopped.
	UPROPERTY(EditAnywhere)
	float Duration = 0.0f;

	UPROPERTY(EditAnywhere)
	TObjectPtr<USoundClass> SoundClassObject;
};
