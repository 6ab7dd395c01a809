#pragma once

// The tags an opener writes into the lblMemory of a window that serves several callers, so the
// window knows where its result goes.
namespace CallerTag {

inline constexpr char SlipEditor[] = "bollettino";
inline constexpr char PayerEditor[] = "esecutori";
inline constexpr char PaymentsSummary[] = "riepilogo";

} // namespace CallerTag
