/*
 * Keeps timers in a map by id and fires them in expiry order from a heap of expiry and id pairs. A
 * newly set timer waits in PendingIds if this frame's Tick is still to come, and otherwise is
 * scheduled at once. Tick advances the clock, activates pending timers, fires the due ones and
 * then trims the heap. Clearing or pausing a timer leaves its heap and pending entries behind, so
 * an entry is checked against the map when it is reached.
 */
#include "TimerManager.h"

#include "CoreGlobals.h"

#include <algorithm>
#include <utility>

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool bInLoop,
                             float InFirstDelay)
{
	StartTimer(InOutHandle, FTimerDelegate(InDelegate), InRate, bInLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool bInLoop,
                             float InFirstDelay)
{
	StartTimer(InOutHandle, FTimerDelegate::CreateLambda(std::move(Callback)), InRate, bInLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	FTimerHandle Handle;
	// Goes straight to AddTimer because StartTimer refuses a rate of 0.
	FTimerData& Timer = AddTimer(Handle, FTimerDelegate(InDelegate), 0.f, false);
	// Even when set before this frame's timer phase, it waits for the next frame's.
	MakePending(Handle.Handle, Timer, 0.0, GFrameCounter + 1);
	return Handle;
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void()>&& Callback)
{
	return SetTimerForNextTick(FTimerDelegate::CreateLambda(std::move(Callback)));
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
	RemoveTimer(InOutHandle.Handle);
	InOutHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (!Object)
	{
		return;
	}
	std::erase_if(Timers, [Object](const auto& Pair) { return Pair.second.Delegate.IsBoundToObject(Object); });
	// The executing timer's delegate sits in the executing slot while it runs.
	if (Executing.Id != 0 && Executing.Delegate.IsBoundToObject(Object))
	{
		// For a looping timer this erases the map entry, so Execute finds nothing to re-arm once
		// the callback returns.
		RemoveTimer(Executing.Id);
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimer(InHandle);
	if (!Timer || Timer->Status == ETimerStatus::Paused)
	{
		return;
	}
	if (Timer->Status == ETimerStatus::Active)
	{
		// An expiry of 12.5 at clock 10 leaves 2.5 seconds. A pending timer needs no such step, as
		// it already holds its remaining time.
		Timer->Remaining = Timer->Expiry - Clock;
	}
	else if (Timer->Status == ETimerStatus::Executing)
	{
		// A looping timer paused from its own callback keeps the time to its next call.
		Timer->Remaining = Timer->Expiry + Timer->Rate - Clock;
	}
	Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimer(InHandle);
	if (!Timer || Timer->Status != ETimerStatus::Paused)
	{
		return;
	}
	// The old heap entry may still exist; the new expiry set here is what tells the two apart.
	StartCounting(InHandle.Handle, *Timer, Timer->Remaining);
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Pending;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	if (const FTimerData* Timer = FindTimer(InHandle))
	{
		return Timer->Rate;
	}
	// A one-shot timer has left the map while its callback runs, so its rate is read from the
	// executing slot.
	return IsExecuting(InHandle) ? Executing.Rate : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const float Rate = GetTimerRate(InHandle);
	// Rates are never negative for a timer in the map, so a negative one means the handle names no
	// timer. A rate of 3 with 1 second left reads as 2.
	return Rate < 0.f ? -1.f : Rate - GetTimerRemaining(InHandle);
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return IsExecuting(InHandle) ? 0.f : -1.f;
	}
	switch (Timer->Status)
	{
	case ETimerStatus::Active:
		return static_cast<float>(Timer->Expiry - Clock);
	case ETimerStatus::Pending:
	case ETimerStatus::Paused:
		return static_cast<float>(Timer->Remaining);
	case ETimerStatus::Executing:
		break;
	}
	return 0.f;
}

void FTimerManager::Tick(float DeltaTime)
{
	Clock += DeltaTime;
	// Stamped before anything fires, so that a timer set by a callback counts from the current
	// clock instead of becoming pending.
	LastTickedFrame = GFrameCounter;
	bHasTicked = true;
	// Comes before firing so that a pending timer with no delay, such as a next-tick one, is due
	// in this same Tick.
	ActivatePendingTimers();
	FireDueTimers();
	CompactScheduleIfStale();
}

void FTimerManager::StartTimer(FTimerHandle& InOutHandle, FTimerDelegate&& Delegate, float Rate, bool bLoop,
                               float FirstDelay)
{
	// Setting a handle again replaces its timer, and a rate of 0 or less just clears it.
	ClearTimer(InOutHandle);
	if (Rate <= 0.f)
	{
		return;
	}
	FTimerData& Timer = AddTimer(InOutHandle, std::move(Delegate), Rate, bLoop);
	// A negative first delay means one full period, while 0 makes the timer due at the next chance
	// to fire.
	StartCounting(InOutHandle.Handle, Timer, FirstDelay >= 0.f ? FirstDelay : Rate);
}

FTimerManager::FTimerData& FTimerManager::AddTimer(FTimerHandle& OutHandle, FTimerDelegate&& Delegate, float Rate,
                                                   bool bLoop)
{
	// Incremented before use, so ids start at 1 and 0 can stand for no timer.
	OutHandle.Handle = ++LastId;
	FTimerData& Timer = Timers[OutHandle.Handle];
	Timer.Delegate = std::move(Delegate);
	Timer.Rate = Rate;
	Timer.bLoop = bLoop;
	return Timer;
}

void FTimerManager::RemoveTimer(uint64 Id)
{
	if (Id == 0)
	{
		return;
	}
	Timers.erase(Id);
	if (Executing.Id == Id)
	{
		// Only the id is dropped. The delegate stays, because this may be called from inside its
		// own callback.
		Executing.Id = 0;
	}
}

void FTimerManager::StartCounting(uint64 Id, FTimerData& Timer, double Delay)
{
	if (!HasTickedThisFrame())
	{
		MakePending(Id, Timer, Delay, GFrameCounter);
		return;
	}
	// Status and expiry must be set before Schedule, which may rebuild the heap from the active
	// timers in the map.
	Timer.Status = ETimerStatus::Active;
	Timer.Expiry = Clock + Delay;
	Schedule(Id, Timer.Expiry);
}

void FTimerManager::MakePending(uint64 Id, FTimerData& Timer, double Delay, uint64 FirstFrame)
{
	Timer.Status = ETimerStatus::Pending;
	Timer.Remaining = Delay;
	Timer.FirstFrame = FirstFrame;
	PendingIds.Add(Id);
}

void FTimerManager::Schedule(uint64 Id, double Expiry)
{
	if (bFiring)
	{
		// Without this detour, a callback that keeps setting a timer with a first delay of 0 would
		// keep FireDueTimers looping.
		ScheduledDuringFiring.Add(FScheduledTimer{Expiry, Id});
		return;
	}
	PushScheduled(FScheduledTimer{Expiry, Id});
	CompactScheduleIfStale();
}

void FTimerManager::PushScheduled(const FScheduledTimer& Entry)
{
	ScheduledHeap.Add(Entry);
	std::push_heap(ScheduledHeap.begin(), ScheduledHeap.end(), IsLater);
}

void FTimerManager::ActivatePendingTimers()
{
	TArray<uint64> StillWaiting;
	for (const uint64 Id : PendingIds)
	{
		const auto Found = Timers.find(Id);
		// Entries of timers cleared, paused or already activated since are left behind here.
		if (Found == Timers.end() || Found->second.Status != ETimerStatus::Pending)
		{
			continue;
		}
		FTimerData& Timer = Found->second;
		if (Timer.FirstFrame > GFrameCounter)
		{
			StillWaiting.Add(Id);
			continue;
		}
		Timer.Status = ETimerStatus::Active;
		// The clock already includes this Tick's delta: a 2 second delay set at clock 10 expires
		// at 12.5 when the Tick added 0.5.
		Timer.Expiry = Clock + Timer.Remaining;
		PushScheduled(FScheduledTimer{Timer.Expiry, Id});
	}
	PendingIds = std::move(StillWaiting);
}

void FTimerManager::FireDueTimers()
{
	bFiring = true;
	while (!ScheduledHeap.IsEmpty() && ScheduledHeap[0].Expiry <= Clock)
	{
		std::pop_heap(ScheduledHeap.begin(), ScheduledHeap.end(), IsLater);
		const FScheduledTimer Entry = ScheduledHeap.Pop();
		const auto Found = Timers.find(Entry.Id);
		// A timer that was paused and resumed is active again under a newer entry, so the status
		// alone does not expose the old one; the expiry must match too.
		if (Found == Timers.end() || Found->second.Status != ETimerStatus::Active ||
		    Found->second.Expiry != Entry.Expiry)
		{
			continue;
		}
		// A timer whose delegate is no longer bound is dropped here, looping or not.
		if (!Found->second.Delegate.IsBound())
		{
			Timers.erase(Found);
			continue;
		}
		Execute(Entry.Id, Found->second);
	}
	bFiring = false;
	for (const FScheduledTimer& Entry : ScheduledDuringFiring)
	{
		PushScheduled(Entry);
	}
	ScheduledDuringFiring.Reset();
}

void FTimerManager::Execute(uint64 Id, FTimerData& Timer)
{
	const bool bLoop = Timer.bLoop;
	Executing.Id = Id;
	Executing.Rate = Timer.Rate;
	// Moved out of the map so that a callback which clears its own timer does not destroy the
	// delegate it is running in.
	Executing.Delegate = std::exchange(Timer.Delegate, FTimerDelegate());
	if (bLoop)
	{
		Timer.Status = ETimerStatus::Executing;
	}
	else
	{
		Timers.erase(Id);
	}

	// Timer must not be used from here on: a one-shot entry is already erased, and the callback
	// may erase a looping one. The map is searched again by id instead.
	Executing.Delegate.Execute();

	// The callback may have cleared, replaced or paused its own timer; only one still executing is re-armed.
	const auto Found = bLoop ? Timers.find(Id) : Timers.end();
	if (Found != Timers.end())
	{
		FTimerData& Looping = Found->second;
		// Given back even when the callback paused the timer, which needs its delegate once it
		// resumes.
		Looping.Delegate = std::move(Executing.Delegate);
		if (Looping.Status == ETimerStatus::Executing)
		{
			// Stays on its period grid; if that is still behind the clock, the heap calls it again in this Tick.
			Looping.Status = ETimerStatus::Active;
			// A timer due at 10 with a rate of 2, reached at clock 15, is called for 10, 12 and 14
			// and then waits for 16.
			Looping.Expiry += Looping.Rate;
			PushScheduled(FScheduledTimer{Looping.Expiry, Id});
		}
	}
	Executing = FExecutingTimer();
}

void FTimerManager::CompactScheduleIfStale()
{
	// With 10 timers the heap is rebuilt once it holds more than 84 entries. The constant keeps
	// small heaps from being rebuilt over and over.
	if (bFiring || ScheduledHeap.Num() <= 2 * static_cast<int32>(Timers.size()) + 64)
	{
		return;
	}
	ScheduledHeap.Reset();
	for (const auto& [Id, Timer] : Timers)
	{
		// Pending and paused timers are left out, since they are pushed with a fresh expiry when
		// they start counting.
		if (Timer.Status == ETimerStatus::Active)
		{
			ScheduledHeap.Add(FScheduledTimer{Timer.Expiry, Id});
		}
	}
	std::make_heap(ScheduledHeap.begin(), ScheduledHeap.end(), IsLater);
}

// Orders the heap so that its front is the earliest expiry, the earliest set first among equals.
bool FTimerManager::IsLater(const FScheduledTimer& Left, const FScheduledTimer& Right)
{
	return Left.Expiry != Right.Expiry ? Left.Expiry > Right.Expiry : Left.Id > Right.Id;
}

bool FTimerManager::HasTickedThisFrame() const
{
	// The flag tells a manager that has never ticked from one that ticked in frame 0, as
	// LastTickedFrame starts at 0.
	return bHasTicked && LastTickedFrame == GFrameCounter;
}

bool FTimerManager::IsExecuting(FTimerHandle InHandle) const
{
	// Without the validity check, a handle holding 0 would match the idle slot, whose id is also
	// 0.
	return InHandle.IsValid() && InHandle.Handle == Executing.Id;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	const auto Found = Timers.find(InHandle.Handle);
	return Found == Timers.end() ? nullptr : &Found->second;
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	const auto Found = Timers.find(InHandle.Handle);
	return Found == Timers.end() ? nullptr : &Found->second;
}
