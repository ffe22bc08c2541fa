#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as the backend writes them in text, whatever the player's locale.
namespace Corvana::Vessra::InvariantText
{

template <typename Real>
inline constexpr int SIGNIFICANT_DIGITS = std::is_same_v<Real, float> ? 7 : 15;

/// "1.5", "1E+08", "NaN", "-Infinity".
template <typename Real>
std::string Of(Real number);

/// A sign and decimal digits, for the two 64-bit types. Surrounding white space is ignored.
template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text);

/// Also takes thousands separators and the words that `Of` writes. Fails beyond the range of `Real`.
template <typename Real>
std::optional<Real> ParseReal(std::string_view text);

/// The nearest `Real` to a bare decimal number: zero when it is too small, infinite when it is too large.
template <typename Real>
std::optional<Real> NearestReal(std::string_view number);

}
