#pragma once
// Degrees and radians with pi taken as 3.14, as every dial was laid out.

namespace ctlmodule {

inline constexpr double kDegreesToRadians = 3.14 / 180.0;  // 0.017444444444444446
inline constexpr double kRadiansToDegrees = 180.0 / 3.14;  // 57.324840764331206
inline constexpr double kInversePi = 1.0 / 3.14;           // 0.3184713375796178 (the rotary knob)

}  // namespace ctlmodule
