#pragma once
// What the decoder tests compare: the colours of a decoded picture, and the refusal of a bad file.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "pictures/picture_decode.h"

namespace zumbra::test {

// The picture as 0xRRGGBB values, row by row from the top: easy to compare and to print.
inline std::vector<uint32_t> Colours(const DecodedPicture& picture) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
    out.push_back(uint32_t{picture.rgb[i]} << 16 | uint32_t{picture.rgb[i + 1]} << 8 | picture.rgb[i + 2]);
  return out;
}

// A file that must be refused, and a part of the reason the message must give.
struct RefusedCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* reason;
};

inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

using Decoder = DecodedPicture (*)(std::span<const uint8_t>, const std::string&);

// The decoder must raise EInvalidGraphic whose message names the file and then gives a reason.
inline void ExpectRefused(Decoder decode, const RefusedCase& c, const std::string& fileName) {
  try {
    decode(c.bytes, fileName);
    ADD_FAILURE() << "decoded without complaint";
  } catch (const EInvalidGraphic& e) {
    const std::string message = e.what();
    const std::string named = "\"" + fileName + "\": ";
    const size_t at = message.find(named);
    ASSERT_NE(at, std::string::npos) << message;
    const std::string reason = message.substr(at + named.size());
    EXPECT_FALSE(reason.empty()) << message;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << message;
  }
}

}  // namespace zumbra::test
