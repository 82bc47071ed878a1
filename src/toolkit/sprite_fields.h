#pragma once
// Reading and writing sprite fields by name, the sprite layer's own and each sprite class's, for
// whoever inspects sprites from outside (the script driver). A whole-number field takes only whole
// numbers within its range.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace zumbra {

template <class T>
T WholeFieldValue(const std::string& name, double value) {
  if (!(value == std::trunc(value) && value >= static_cast<double>(std::numeric_limits<T>::min()) &&
        value <= static_cast<double>(std::numeric_limits<T>::max())))
    throw std::invalid_argument(name + " takes a whole number that fits the field");
  return static_cast<T>(value);
}

// One named field of a sprite: `Read` and `Write` answer true when `name` is this field.
template <class T>
bool ReadField(const std::string& name, const char* fieldName, const T& field, double& value) {
  if (name != fieldName) return false;
  value = static_cast<double>(field);
  return true;
}

template <class T>
bool WriteField(const std::string& name, const char* fieldName, T& field, double value) {
  if (name != fieldName) return false;
  if constexpr (std::is_floating_point_v<T>)
    field = value;
  else
    field = WholeFieldValue<T>(name, value);
  return true;
}

}  // namespace zumbra
