#include "Framework/HighScoresDataAsset.h"

namespace
{
// More entries than the table keeps, with ties, so trimming is exercised on a fresh machine.
const TAssetRegistration<UHighScoresDataAsset>
    BakedHighScores(TEXT("/Game/Data/DA_BakedHighScores.DA_BakedHighScores"),
                    [](UHighScoresDataAsset& Asset)
                    {
	                    Asset.HighScores = {{TEXT("KRA"), 5000}, {TEXT("DEV"), 2500}, {TEXT("AAA"), 1000},
	                                        {TEXT("BBB"), 2500}, {TEXT("CCC"), 750},  {TEXT("DDD"), 1000},
	                                        {TEXT("EEE"), 100}};
                    });
} // namespace
