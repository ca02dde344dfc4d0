#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Delegates/DelegateMacros.h"
#include "Engine/TimerHandle.h"
#include "Templates/SharedPointer.h"

#include <unordered_map>

DECLARE_DELEGATE(FTimerDelegate);

// Calls delegates after a delay on the dilated world clock, once or looping. The clock only moves in Tick, the
// timer phase of a frame; timers set earlier in a frame count from that phase, so the tick order of actors does
// not change when their timers fire.
class FTimerManager
{
public:
	FTimerManager() = default;
	// Callbacks capture the manager they were set on, so a copy would call into the wrong one.
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	template <typename ObjectType, typename MethodClass>
	void SetTimer(FTimerHandle& InOutHandle, ObjectType* Object, void (MethodClass::*Method)(), float InRate,
	              bool bInLoop = false, float InFirstDelay = -1.f)
	{
		SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), InRate, bInLoop, InFirstDelay);
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool bInLoop,
	              float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool bInLoop,
	              float InFirstDelay = -1.f);

	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);
	template <typename ObjectType, typename MethodClass>
	FTimerHandle SetTimerForNextTick(ObjectType* Object, void (MethodClass::*Method)())
	{
		return SetTimerForNextTick(FTimerDelegate::CreateUObject(Object, Method));
	}
	FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback);

	void ClearTimer(FTimerHandle& InOutHandle);
	void ClearAllTimersForObject(const void* Object);
	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	bool TimerExists(FTimerHandle InHandle) const;
	// Exists and is not paused.
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	// Set before this frame's timer phase and waiting for it to start counting.
	bool IsTimerPending(FTimerHandle InHandle) const;
	// These read -1 when the handle names no timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRemaining(FTimerHandle InHandle) const;

	void Tick(float DeltaTime);
	double GetTime() const { return Clock; }

private:
	enum class ETimerStatus : uint8
	{
		Pending,
		Active,
		Paused,
		Executing,
	};

	struct FTimerData
	{
		FTimerDelegate Delegate;
		float Rate = 0.f;
		bool bLoop = false;
		ETimerStatus Status = ETimerStatus::Pending;
		// Valid while active or executing.
		double Expiry = 0.0;
		// Pending and paused timers hold the time left instead of an expiry.
		double Remaining = 0.0;
		// A pending timer starts counting in the first Tick of this frame or later.
		uint64 FirstFrame = 0;
	};

	// Heap entries are not removed with their timer; one whose timer is gone or has moved is skipped when popped.
	struct FScheduledTimer
	{
		double Expiry = 0.0;
		// Ids grow in the order timers are set, so they break ties between equal expiries.
		uint64 Id = 0;
	};

	// The timer whose callback runs now; a one-shot timer is already gone from the map by then.
	struct FExecutingTimer
	{
		uint64 Id = 0;
		float Rate = 0.f;
		FTimerDelegate Delegate;
	};

	void StartTimer(FTimerHandle& InOutHandle, FTimerDelegate&& Delegate, float Rate, bool bLoop, float FirstDelay);
	FTimerData& AddTimer(FTimerHandle& OutHandle, FTimerDelegate&& Delegate, float Rate, bool bLoop);
	void RemoveTimer(uint64 Id);
	// Counts the delay from now, or from this frame's timer phase when that is still to come.
	void StartCounting(uint64 Id, FTimerData& Timer, double Delay);
	void MakePending(uint64 Id, FTimerData& Timer, double Delay, uint64 FirstFrame);
	void Schedule(uint64 Id, double Expiry);
	void PushScheduled(const FScheduledTimer& Entry);
	void ActivatePendingTimers();
	void FireDueTimers();
	void Execute(uint64 Id, FTimerData& Timer);
	void CompactScheduleIfStale();
	bool HasTickedThisFrame() const;
	bool IsExecuting(FTimerHandle InHandle) const;
	static bool IsLater(const FScheduledTimer& Left, const FScheduledTimer& Right);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	FTimerData* FindTimer(FTimerHandle InHandle);

	std::unordered_map<uint64, FTimerData> Timers;
	TArray<FScheduledTimer> ScheduledHeap;
	// Timers set by callbacks during this Tick's firing; they join the heap afterwards so they cannot fire in it.
	TArray<FScheduledTimer> ScheduledDuringFiring;
	TArray<uint64> PendingIds;
	FExecutingTimer Executing;
	double Clock = 0.0;
	uint64 LastId = 0;
	uint64 LastTickedFrame = 0;
	bool bHasTicked = false;
	bool bFiring = false;
};
