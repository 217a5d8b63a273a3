#pragma once
// The small settings files that windows keep in the program's folder "files".
namespace qv {

inline constexpr const char* kCalibrationFile = "calibrazione.stp";  // the slip printer's calibration
inline constexpr const char* kBirthDatesFile = "biorit.brt";         // the biorhythm's saved birth dates
// The most either can be: a few lines of text each.
inline constexpr long long kMaxSettingsBytes = 1024 * 1024;

}  // namespace qv
