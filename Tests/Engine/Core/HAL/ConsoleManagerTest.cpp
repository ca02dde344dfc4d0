/*
 * Checks the console registry: finding objects by name, setting variables from code or typed text,
 * running commands, and restoring values through guards. Variables and commands register
 * themselves when constructed and leave when destroyed, so the tests control what is registered
 * through scope. The manager is shared by the whole program, which is why the names carry a test
 * prefix. Besides the value, a variable remembers who set it last, and several tests check that
 * through its flags.
 */
#include "HAL/IConsoleManager.h"
#include "Support/ScopedConsoleVariable.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
// These three live at namespace scope because the statement given to EXPECT_FATAL_FAILURE cannot
// use a test's local variables, and because they must outlast the guards that restore them.
TAutoConsoleVariable<int32> GGuardedCount(TEXT("Test.Console.Guarded.Count"), 3, TEXT(""));
TAutoConsoleVariable<float> GGuardedScale(TEXT("Test.Console.Guarded.Scale"), 0.1f, TEXT(""));
TAutoConsoleVariable<FString> GGuardedLabel(TEXT("Test.Console.Guarded.Label"), FString(), TEXT(""));

// Changes the variables under guards, then fails a fatal assertion on purpose.
void ChangeGuardedVariablesThenFail()
{
	// The guards have to exist before the first Set, as they can only bring back what they saw
	// when they were made.
	const FScopedConsoleVariable CountGuard(GGuardedCount.AsVariable());
	const FScopedConsoleVariable ScaleGuard(GGuardedScale.AsVariable());
	const FScopedConsoleVariable LabelGuard(GGuardedLabel.AsVariable());
	// Set as the console, so that the setter changes along with the value and both need restoring.
	GGuardedCount->Set(TEXT("9"), ECVF_SetByConsole);
	GGuardedScale->Set(TEXT("7.25"), ECVF_SetByConsole);
	GGuardedLabel->Set(TEXT("changed"), ECVF_SetByConsole);
	// The count is 9 here, so this fails and returns from the function at once. The guards are
	// destroyed on that early return.
	ASSERT_EQ(GGuardedCount.GetValueOnGameThread(), 3) << "fails on purpose";
}
} // namespace

TEST(ConsoleManagerTest, FindsVariablesByNameIgnoringCase)
{
	TAutoConsoleVariable<int32> Lives(TEXT("Test.Console.Lives"), 3, TEXT("Lives at the start of a run"));
	IConsoleVariable* const Found = IConsoleManager::Get().FindConsoleVariable(TEXT("test.CONSOLE.lives"));
	// Compares pointers, so the lookup must give the registered variable itself and not merely one
	// with an equal value.
	ASSERT_EQ(Found, Lives.AsVariable());
	EXPECT_STREQ(Found->GetHelp(), "Lives at the start of a run");
	EXPECT_EQ(Lives.GetValueOnGameThread(), 3);
	// The name lacks only its last letter, which shows that a lookup needs the whole name and not
	// just a prefix.
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("Test.Console.Live")), nullptr);
}

TEST(ConsoleManagerTest, RunTimeSetIsSeenByTheNextRead)
{
	TAutoConsoleVariable<int32> Count(TEXT("Test.Console.Count"), 3, TEXT(""));
	TAutoConsoleVariable<float> Scale(TEXT("Test.Console.Scale"), 1.5f, TEXT(""));
	TAutoConsoleVariable<bool> Enabled(TEXT("Test.Console.Enabled"), false, TEXT(""));
	TAutoConsoleVariable<FString> Label(TEXT("Test.Console.Label"), FString("start"), TEXT(""));

	Count->Set(TEXT("7"));
	Scale->Set(TEXT("0.25"));
	Enabled->Set(TEXT("true"));
	Label->Set(TEXT("two words"));
	EXPECT_EQ(Count.GetValueOnGameThread(), 7);
	EXPECT_EQ(Scale.GetValueOnGameThread(), 0.25f);
	EXPECT_TRUE(Enabled.GetValueOnGameThread());
	EXPECT_STREQ(*Label.GetValueOnGameThread(), "two words");

	Enabled->Set(TEXT("0"));
	Count->Set(-2);
	EXPECT_FALSE(Enabled.GetValueOnGameThread());
	EXPECT_EQ(Count.GetValueOnGameThread(), -2);
	// A variable can be read as another type than its own: the whole number -2 comes back as -2.0.
	EXPECT_EQ(Count->GetFloat(), -2.0f);
	EXPECT_STREQ(*Scale->GetString(), "0.25");
	// A Set without a given source counts as made by code.
	EXPECT_EQ(Count->GetFlags() & ECVF_SetByMask, ECVF_SetByCode);
}

TEST(ConsoleManagerTest, UnreadableTextLeavesTheValueUnchanged)
{
	// The starting values are neither zero nor false, so text wrongly read as zero would show up
	// as a change.
	TAutoConsoleVariable<int32> Count(TEXT("Test.Console.Refuse.Count"), 4, TEXT(""));
	TAutoConsoleVariable<float> Scale(TEXT("Test.Console.Refuse.Scale"), 2.0f, TEXT(""));
	TAutoConsoleVariable<bool> Enabled(TEXT("Test.Console.Refuse.Enabled"), true, TEXT(""));
	// "12abc" and "1.2.3" begin like numbers, so they check that the whole text has to parse and
	// not just its start.
	for (const TCHAR* Text : {"abc", "", "1.2.3", "12abc"})
	{
		SCOPED_TRACE(Text);
		Count->Set(Text);
		Scale->Set(Text);
		Enabled->Set(Text);
		EXPECT_EQ(Count.GetValueOnGameThread(), 4);
		EXPECT_EQ(Scale.GetValueOnGameThread(), 2.0f);
		EXPECT_TRUE(Enabled.GetValueOnGameThread());
	}
	Enabled->Set(TEXT("maybe"));
	EXPECT_TRUE(Enabled.GetValueOnGameThread());
}

TEST(ConsoleManagerTest, DestructionUnregistersAndUncoversAnEarlierRegistration)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	TAutoConsoleVariable<int32> Outer(TEXT("Test.Console.Scoped"), 1, TEXT(""));
	{
		// Registers the same name a second time. The newest registration is the one found, and the
		// earlier one is hidden but not lost.
		TAutoConsoleVariable<int32> Inner(TEXT("Test.Console.Scoped"), 2, TEXT(""));
		EXPECT_EQ(Manager.FindConsoleVariable(TEXT("Test.Console.Scoped")), Inner.AsVariable());
	}
	// Destroying the inner variable brings the outer one back under the shared name.
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("Test.Console.Scoped")), Outer.AsVariable());
	{
		TAutoConsoleVariable<bool> Temporary(TEXT("Test.Console.Temporary"), true, TEXT(""));
		ASSERT_NE(Manager.FindConsoleVariable(TEXT("Test.Console.Temporary")), nullptr);
	}
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("Test.Console.Temporary")), nullptr);
	EXPECT_EQ(Manager.FindConsoleObject(TEXT("Test.Console.Temporary")), nullptr);
}

TEST(ConsoleManagerTest, UserInputSetsVariables)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	TAutoConsoleVariable<float> Speed(TEXT("Test.Console.Speed"), 1.0f, TEXT(""));
	TAutoConsoleVariable<FString> Title(TEXT("Test.Console.Title"), FString(), TEXT(""));
	TAutoConsoleVariable<int32> Locked(TEXT("Test.Console.Locked"), 5, TEXT(""), ECVF_ReadOnly);

	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("Test.Console.Speed 2.5")));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 2.5f);
	EXPECT_EQ(Speed->GetFlags() & ECVF_SetByMask, ECVF_SetByConsole);
	// Surrounding spaces are dropped, an equals sign works as well as a space, and case does not
	// matter.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("  test.console.speed=4  ")));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 4.0f);
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("Test.Console.Title \"Hello, world\"")));
	// The quotes are removed, while the comma and the space between them stay part of the value.
	EXPECT_STREQ(*Title.GetValueOnGameThread(), "Hello, world");

	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("Test.Console.Locked 9")));
	EXPECT_EQ(Locked.GetValueOnGameThread(), 5);
	// Read-only holds against typed input only; code can still change the variable.
	Locked->Set(9);
	EXPECT_EQ(Locked.GetValueOnGameThread(), 9);

	// An unknown name and a blank line both return false, so callers can tell that nothing was
	// handled.
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("Test.Console.Nothing 1")));
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("   ")));
}

TEST(ConsoleManagerTest, UserInputRunsCommandsWithArguments)
{
	// Declared outside the block because the command's callback holds references to both, and they
	// are read again after the command is gone.
	TArray<FString> Received;
	int32 Calls = 0;
	{
		FAutoConsoleCommand Say(TEXT("Test.Console.Say"), TEXT("Echoes its arguments"),
		                        [&](const TArray<FString>& Args)
		                        {
			                        Received = Args;
			                        ++Calls;
		                        });
		// A command is registered under its name but is not a variable, so this lookup must not
		// return it.
		EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("Test.Console.Say")), nullptr);

		ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("test.console.say hello \"two words\"  3")));
		// The command's own name is not among the arguments, the quoted words make one argument,
		// and the double space before 3 adds no empty one.
		ASSERT_EQ(Received.Num(), 3);
		EXPECT_STREQ(*Received[0], "hello");
		EXPECT_STREQ(*Received[1], "two words");
		EXPECT_STREQ(*Received[2], "3");

		EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Test.Console.Say")));
		// The command also runs without arguments, and gets an empty list in place of the three
		// from before.
		EXPECT_TRUE(Received.IsEmpty());
	}
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("Test.Console.Say again")));
	// The input after the block found no command, so only the two earlier calls count.
	EXPECT_EQ(Calls, 2);
}

TEST(ConsoleManagerTest, VisitsObjectsByPrefixInNameOrder)
{
	// Registered B first, so that visiting A first proves sorting by name and not by order of
	// registration.
	TAutoConsoleVariable<int32> B(TEXT("Test.Each.B"), 0, TEXT(""));
	TAutoConsoleVariable<int32> A(TEXT("Test.Each.A"), 0, TEXT(""));
	FAutoConsoleCommand C(TEXT("Test.Each.C"), TEXT(""), [](const TArray<FString>&) {});
	TAutoConsoleVariable<int32> Other(TEXT("Test.Other"), 0, TEXT(""));

	TArray<FString> Names;
	// The lower-case prefix still matches, commands are visited along with variables, and
	// Test.Other falls outside it.
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith(
	    [&](const TCHAR* Name, IConsoleObject*) { Names.Add(Name); }, TEXT("test.each."));
	ASSERT_EQ(Names.Num(), 3);
	EXPECT_STREQ(*Names[0], "Test.Each.A");
	EXPECT_STREQ(*Names[1], "Test.Each.B");
	EXPECT_STREQ(*Names[2], "Test.Each.C");
}

TEST(ConsoleManagerTest, AScopedGuardRestoresTheValueAndSetterEvenWhenAnAssertionFails)
{
	// Catches the deliberate failure so that it does not fail this test, and requires its message
	// to contain the given text.
	EXPECT_FATAL_FAILURE(ChangeGuardedVariablesThenFail(), "fails on purpose");
	EXPECT_EQ(GGuardedCount.GetValueOnGameThread(), 3);
	// An exact comparison: 0.1 has no exact binary form, so the restored value has to be the very
	// same float.
	EXPECT_EQ(GGuardedScale.GetValueOnGameThread(), 0.1f);
	EXPECT_STREQ(*GGuardedLabel.GetValueOnGameThread(), "");
	for (IConsoleVariable* Variable :
	     {GGuardedCount.AsVariable(), GGuardedScale.AsVariable(), GGuardedLabel.AsVariable()})
	{
		// The setter is back to the constructor, so the console's Set has left no trace in the
		// flags either.
		EXPECT_EQ(Variable->GetFlags() & ECVF_SetByMask, ECVF_SetByConstructor);
	}
}
