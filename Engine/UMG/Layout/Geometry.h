#pragma once

// Where a widget is drawn. Layout is not computed here, so a widget's geometry carries nothing; it stays in the
// signatures so that widget code reads as it would over a laid-out interface.
struct FGeometry
{
};
