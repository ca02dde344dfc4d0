/*
 * Defines the storage behind the two hooks that the widget layer sets.
 */
#include "GameFramework/WidgetInputHooks.h"

FWidgetInputHooks::FFocusWidget FWidgetInputHooks::FocusWidget;
FWidgetInputHooks::FRouteKey FWidgetInputHooks::RouteKey;
