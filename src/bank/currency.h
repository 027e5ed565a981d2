#pragma once

namespace zorb {

// Amounts are stored in whole lire; the euro view divides by the fixed rate.
inline constexpr double lirePerEuro = 1936.27;

} // namespace zorb
