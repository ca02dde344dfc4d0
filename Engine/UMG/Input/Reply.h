#pragma once

// A widget's answer to an input event: handled stops it, unhandled passes it on to the widget's ancestors.
class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bHandled; }

private:
	explicit FReply(bool bInHandled) : bHandled(bInHandled) {}

	bool bHandled;
};
