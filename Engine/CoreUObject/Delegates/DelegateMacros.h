/*
 * Names delegate types by signature, with the parameter count in the macro's name. Every macro
 * expands to a using alias and brings its own semicolon, so it works at namespace or class scope.
 * Two names declared with one signature are therefore the same type, and overloads cannot tell
 * them apart.
 */
#pragma once

#include "Delegates/Delegate.h"
#include "Delegates/DynamicMulticastDelegate.h"
#include "Delegates/MulticastDelegate.h"

#define DECLARE_DELEGATE(Name) using Name = TDelegate<void()>;
// A type with a bare comma, such as TMap<FName, int32>, would split into two macro arguments, so
// alias it first.
#define DECLARE_DELEGATE_OneParam(Name, T1) using Name = TDelegate<void(T1)>;
#define DECLARE_DELEGATE_TwoParams(Name, T1, T2) using Name = TDelegate<void(T1, T2)>;
#define DECLARE_DELEGATE_ThreeParams(Name, T1, T2, T3) using Name = TDelegate<void(T1, T2, T3)>;
// The return type comes before the name. With a non-void return the delegate has no
// ExecuteIfBound.
#define DECLARE_DELEGATE_RetVal(R, Name) using Name = TDelegate<R()>;
#define DECLARE_DELEGATE_RetVal_OneParam(R, Name, T1) using Name = TDelegate<R(T1)>;

// Multicast signatures return void, as one broadcast may reach several handlers.
#define DECLARE_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>;
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, T1) using Name = TMulticastDelegate<void(T1)>;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, T1, T2) using Name = TMulticastDelegate<void(T1, T2)>;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, T1, T2, T3) using Name = TMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_MULTICAST_DELEGATE_FourParams(Name, T1, T2, T3, T4)                                                    \
	using Name = TMulticastDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_MULTICAST_DELEGATE_FiveParams(Name, T1, T2, T3, T4, T5)                                                \
	using Name = TMulticastDelegate<void(T1, T2, T3, T4, T5)>;

// Dynamic delegates name their parameters, as reflected declarations do; only the types matter here.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) using Name = TDynamicMulticastDelegate<void()>;
// With (FOnHit, int32, Damage) this gives TDynamicMulticastDelegate<void(int32)>; Damage is
// dropped.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1) using Name = TDynamicMulticastDelegate<void(T1)>;
// Types and names alternate, so two parameters take four arguments after Name.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2)                                             \
	using Name = TDynamicMulticastDelegate<void(T1, T2)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                                   \
	using Name = TDynamicMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4)                            \
	using Name = TDynamicMulticastDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                    \
	using Name = TDynamicMulticastDelegate<void(T1, T2, T3, T4, T5)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)             \
	using Name = TDynamicMulticastDelegate<void(T1, T2, T3, T4, T5, T6)>;
