#include <gtest/gtest.h>

#include "online/entry_name.h"

namespace zumbra::online {
namespace {

TEST(EntryName, WhatTheRecordsTableCanHold) {
  struct Case {
    const char* name;
    bool fits;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"Игрок", true},
           {"Соня 3", true},
           {"ABCDEFGHIJ", true},    // ten letters
           {"ЁжикЁжикЁж", true},    // ten Cyrillic letters: twenty bytes of UTF-8
           {"ABCDEFGHIJK", false},  // eleven
           {"", false},
           {"smile \xE2\x98\xBA", false},  // no such letter in Windows-1251
           {"bad \xC3", false},            // a sequence cut short
           {"tab\there", false},           // a control character
           {"\xEF\xBF\xBD", false},        // the replacement character stands for a lost letter
       }) {
    EXPECT_EQ(!WhyNotAName(c.name).has_value(), c.fits) << c.name;
  }
}

}  // namespace
}  // namespace zumbra::online
