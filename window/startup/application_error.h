// The count that is not a number: the error it raises, and the box an unhandled error shows.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace tarvosh::shell {

class CountConversionError final : public std::runtime_error {
 public:
  // message: "'<text>' is not a valid integer value"; codeOffset: where in the program it failed.
  CountConversionError(const std::string& message, std::uintptr_t codeOffset)
      : std::runtime_error(message), codeOffset_(codeOffset) {}
  static constexpr const char* className = "CountConversionError";
  std::uintptr_t codeOffset() const { return codeOffset_; }

 private:
  std::uintptr_t codeOffset_ = 0;
};

// The mosquito count the answer gives; throws CountConversionError when it is not an integer.
std::uint8_t mosquitoCountFromAnswer(const QString& answer);

// "Exception CountConversionError in module <module> at 0001A2B0." a line break, then the message
// with a full stop.
QString applicationErrorText(const CountConversionError& error, const QString& module);

// The stop box titled "Application Error" with OK and no owner; returns when it is closed.
void showApplicationError(const QString& text);

}  // namespace tarvosh::shell
