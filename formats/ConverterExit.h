#pragma once
// How ConvertJd2Qm tells TenvoraNx, which waits for it, how it ended.
namespace tnx {

// The run ended and the user was told what was converted (all of it, or what was not and why).
inline constexpr int kConverterDone = 0;
// Nothing was converted: the user cancelled, or the run changed nothing and said why. The league
// folder is as it was; TenvoraNx loads nothing and says nothing more.
inline constexpr int kConverterNothingConverted = 27;
// Any other code: the converter could not run.

} // namespace tnx
